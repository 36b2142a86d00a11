// SPDX-License-Identifier: GPL-2.0-or-later
#include "assets/refused_file.h"

#include "common/printable_text.h"

#include <iostream>

// Writes name and reason to standard error as one line, both passed through PrintableText.
void ReportRefusedFile(const char *name, const char *reason)
{
    std::cerr << PrintableText(name) << ": " << PrintableText(reason) << '\n';
}
