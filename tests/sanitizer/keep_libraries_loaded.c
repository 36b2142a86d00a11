// SPDX-License-Identifier: GPL-2.0-or-later
/* Linked into every program of the sanitized build: a dlclose that keeps the library.
 * Mesa's driver and the GL dispatch libraries are unloaded before the leak
 * check runs at exit, which leaves their frames as "<unknown module>" that no
 * suppression can name; with them kept, lsan.supp can pick out exactly the
 * leaks of those libraries. */
int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
