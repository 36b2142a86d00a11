#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks the tree against the layer order written in LAYERS.

Every include of every C or C++ file, however it is spelled, is resolved to
a file of the tree the way the compiler finds it: for "name", the including
file's folder first, then the top of the tree; for <name>, the top of the
tree (every target compiles with it as its one include folder). An include
that resolves to a file of another folder must name a folder that LAYERS
lets the including folder include. LAYERS itself must be in order: a folder
names only folders on earlier lines, so no cycle can be written.

With --targets (the file cmake writes as layer_targets.txt in its build
tree) the build's own targets are checked too: every header a target's
sources reach belongs to that target or to one it links, each target links
only targets of folders its folder may include, and no target compiles with
an include folder inside the tree other than its top.

Prints each fault and exits 1; exits 0 when there is none.
Usage: check-layers.py [--targets FILE] [--map] [SOURCE_ROOT]
"""
import argparse
import os
import re
import sys
from collections import defaultdict

# What the compiler and the tree treat as C or C++: sources, headers and the
# fragments they include.
CODE_SUFFIXES = {'.c', '.cc', '.cp', '.cpp', '.cxx', '.c++', '.C', '.h', '.hh', '.hp', '.hpp', '.hxx', '.h++', '.H',
                 '.inl', '.ipp', '.tcc', '.tpp', '.txx', '.inc'}

# "#include", "%:include" (the digraph), "#include_next" and "#import", with
# blanks anywhere the preprocessor allows them.
DIRECTIVE = re.compile(r'\s*(?:#|%:)\s*(?:include|include_next|import)\b\s*(.*)')
DEFINE = re.compile(r'\s*(?:#|%:)\s*define\s+([A-Za-z_]\w*)\s+(.*)')
SPELLING = re.compile(r'"([^"]*)"|<([^>]*)>')
MACRO = re.compile(r'[A-Za-z_]\w*$')


def logical_lines(path):
    """The file's lines with continuations joined and /* */ comments on a
    line blanked, each with the number of its first line."""
    with open(path, encoding='utf-8', errors='replace') as file:
        lines = file.read().split('\n')
    joined, start = '', None
    for number, line in enumerate(lines, 1):
        if start is None:
            start = number
        if line.endswith('\\'):
            joined += line[:-1]
            continue
        yield start, re.sub(r'/\*.*?\*/', ' ', joined + line)
        joined, start = '', None


class Tree:
    """The tree's C and C++ files and their includes, resolved."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.files = self._code_files()
        self.macros = defaultdict(list)  # name: the spellings it is defined as
        self.directives = {}             # file: [(line, text after the directive)]
        for path in self.files:
            self._read(path)
        self.includes = {}               # file: [(line, spelling, resolved path or None)]
        self.unreadable = []             # (file, line, text)
        pending = list(self.files)
        while pending:
            path = pending.pop()
            if path in self.includes:
                continue
            if path not in self.directives:
                self._read(path)
            self.includes[path] = self._resolve_all(path)
            pending.extend(target for _, _, target in self.includes[path] if target)

    def _code_files(self):
        found = []
        for directory, subdirectories, names in os.walk(self.root):
            # A build tree is known by its cache, whatever its name.
            if 'CMakeCache.txt' in names:
                subdirectories[:] = []
                continue
            subdirectories[:] = [name for name in subdirectories if name != '.git']
            for name in names:
                if os.path.splitext(name)[1] in CODE_SUFFIXES:
                    found.append(os.path.relpath(os.path.join(directory, name), self.root))
        return sorted(found)

    def _read(self, path):
        self.directives[path] = []
        for number, line in logical_lines(os.path.join(self.root, path)):
            directive = DIRECTIVE.match(line)
            if directive:
                self.directives[path].append((number, directive.group(1).strip()))
                continue
            define = DEFINE.match(line)
            if define and SPELLING.match(define.group(2).strip()):
                self.macros[define.group(1)].append(define.group(2).strip())

    def _resolve_all(self, path):
        resolved = []
        for number, text in self.directives[path]:
            spellings = [text]
            if MACRO.match(text):
                # A macro the tree defines is followed to its header; one it
                # never defines comes from a system header (FT_FREETYPE_H).
                spellings = self.macros.get(text, [])
            for spelling in spellings:
                written = SPELLING.match(spelling)
                if not written:
                    self.unreadable.append((path, number, text))
                    continue
                quoted, name = (True, written.group(1)) if written.group(1) is not None else (False, written.group(2))
                resolved.append((number, written.group(0), self._find(path, name, quoted)))
        return resolved

    def _find(self, includer, name, quoted):
        """The file of the tree the compiler takes for the include, or None
        for a header from outside the tree."""
        folders = [os.path.join(self.root, os.path.dirname(includer))] if quoted else []
        folders.append(self.root)
        for folder in folders:
            candidate = os.path.join(folder, name)
            if os.path.isfile(candidate):
                relative = os.path.relpath(os.path.realpath(candidate), self.root)
                return None if relative.startswith('..' + os.sep) else relative
        return None


def folder_of(path):
    """The top folder a path of the tree lies in, "." for the top itself."""
    return path.split(os.sep, 1)[0] if os.sep in path else '.'


def read_layers(path):
    """The folders each folder may include, and the faults of the file."""
    order, faults = {}, []
    with open(path, encoding='utf-8') as file:
        for number, line in enumerate(file, 1):
            text = line.split('#', 1)[0].strip()
            if not text:
                continue
            rule = re.fullmatch(r'([\w.-]+):(.*)', text)
            if not rule:
                faults.append(f'LAYERS:{number}: cannot read "{text}"; write "folder: folders it may include"')
                continue
            folder, names = rule.group(1), rule.group(2).split()
            if folder in order:
                faults.append(f'LAYERS:{number}: {folder}: has a line already')
                continue
            for name in names:
                if name != '*' and name not in order:
                    faults.append(f'LAYERS:{number}: {folder}: names {name}, which has no line above it; '
                                  'a folder may name only folders on earlier lines')
            # "*": every folder on an earlier line.
            order[folder] = set(order) if '*' in names else {name for name in names if name in order}
    return order, faults


def may_include(order, folder):
    allowed = ' '.join(sorted(order.get(folder, ())))
    return f'{folder}/ may include {allowed or "nothing but its own"}'


def check_folders(tree, order, refused):
    """Every include against the folder's line, and every folder has one.
    Adds each include refused to `refused`, as (file, line)."""
    faults = []
    folders = {folder_of(path) for path in tree.includes}
    for folder in sorted(folders - set(order)):
        if folder == '.':
            files = ' '.join(path for path in tree.includes if folder_of(path) == '.')
            faults.append(f'{files}: C or C++ files at the top of the tree; give them a folder with a line in LAYERS')
        else:
            faults.append(f'{folder}/: no line in LAYERS; give the folder its place in the order')
    for folder in sorted(set(order) - folders):
        faults.append(f'LAYERS: {folder}: holds no C or C++ file; remove its line')
    for path, includes in tree.includes.items():
        folder = folder_of(path)
        if folder not in order:
            continue
        for number, spelling, target in includes:
            if target is None or folder_of(target) in order[folder] | {folder}:
                continue
            shown = spelling if spelling.strip('"<>') == target else f'{spelling} ({target})'
            refused.add((path, number))
            faults.append(f'{path}:{number}: includes {shown}, but {may_include(order, folder)}')
    for path, number, text in tree.unreadable:
        faults.append(f'{path}:{number}: includes {text}, which the check cannot follow; name the header')
    return faults


class Targets:
    """The build's targets as cmake wrote them (cmake/layer_targets.cmake)."""

    def __init__(self, path):
        self.facts = defaultdict(lambda: defaultdict(list))
        with open(path, encoding='utf-8') as file:
            for line in file:
                name, what, value = line.rstrip('\n').split(' ', 2)
                self.facts[name][what].append(value)
        # Who compiles each source, by its file and by its folder.
        self.by_stem = defaultdict(set)
        self.by_folder = defaultdict(set)
        for name, facts in self.facts.items():
            for source in facts['source']:
                self.by_stem[os.path.splitext(source)[0]].add(name)
                self.by_folder[os.path.dirname(source)].add(name)

    def folder(self, name):
        return self.facts[name]['folder'][0]

    def reach(self, name):
        """The target, what it links, and what those pass on."""
        seen, pending = {name}, list(self.facts[name]['links'])
        while pending:
            linked = pending.pop()
            if linked not in seen:
                seen.add(linked)
                pending.extend(self.facts[linked]['passes'])
        return seen

    def owners(self, header):
        """The libraries a header belongs to: those compiling the source of
        its name beside it, else those compiling anything in its folder. A
        header of a program's own sources belongs to no library."""
        compiling = self.by_stem.get(os.path.splitext(header)[0]) or self.by_folder.get(os.path.dirname(header), set())
        return {name for name in compiling if self.facts[name]['type'][0] != 'EXECUTABLE'}


def check_targets(tree, order, targets, refused):
    """Every header a target's sources reach is its own or a linked
    target's; links follow LAYERS; the top is the one include folder. An
    include in `refused` has its fault already."""
    faults = set()
    unlinked = defaultdict(set)  # (file, line, spelling, owners): the targets that link none of the owners
    for name in sorted(targets.facts):
        reach = targets.reach(name)
        pending = [source for source in targets.facts[name]['source'] if source in tree.includes]
        seen = set(pending)
        while pending:
            path = pending.pop()
            for number, spelling, header in tree.includes[path]:
                if header is None:
                    continue
                owners = targets.owners(header)
                if owners and not owners & reach:
                    # What the header includes in turn is out of reach too:
                    # the fault is this include.
                    if (path, number) not in refused:
                        unlinked[(path, number, spelling, ' '.join(sorted(owners)))].add(name)
                    continue
                if header not in seen:
                    seen.add(header)
                    pending.append(header)
        folder = targets.folder(name)
        for linked in targets.facts[name]['links']:
            linked_folder = targets.folder(linked)
            if folder in order and linked_folder not in order[folder] | {folder, '.'}:
                faults.add(f'{name} links {linked} of {linked_folder}/, but {may_include(order, folder)}')
        for include in targets.facts[name]['include']:
            if include != '.':
                faults.add(f'{name} compiles with the include folder {include}/, which gives its headers a second '
                           'spelling; the top of the tree is the one include folder')
    for (path, number, spelling, owners), names in unlinked.items():
        faults.add(f'{path}:{number}: includes {spelling} of {owners}, not linked by {" ".join(sorted(names))}')
    return sorted(faults)


def print_maps(tree, order, targets):
    """What each folder includes beside what its targets link."""
    includes = defaultdict(set)
    for path, found in tree.includes.items():
        includes[folder_of(path)].update(folder_of(target) for _, _, target in found if target)
    links = defaultdict(set)
    for name in targets.facts if targets else ():
        links[targets.folder(name)].update(targets.folder(linked) for linked in targets.reach(name))
    in_order = list(order).index
    width = max(map(len, order)) + 1
    print(f'{"folder":{width}}  {"includes":48}  its targets link, themselves or through what they link')
    for folder in order:
        included = ' '.join(sorted(includes[folder] & set(order) - {folder}, key=in_order)) or '-'
        linked = ' '.join(sorted(links[folder] & set(order) - {folder}, key=in_order)) or '-'
        print(f'{folder + ":":{width}}  {included:48}  {linked if targets else "(no --targets)"}')
    if targets:
        print()
        for folder in order:
            for name in sorted(name for name in targets.facts if targets.folder(name) == folder):
                print(f'{name} ({folder}/): {" ".join(targets.facts[name]["links"]) or "-"}')


def main():
    parser = argparse.ArgumentParser(description='Checks the tree against the layer order in LAYERS.')
    parser.add_argument('--targets', help="the build's layer_targets.txt, written by cmake")
    parser.add_argument('--map', action='store_true',
                        help='print what each folder includes and what its targets link, instead of checking')
    parser.add_argument('root', nargs='?', default=os.path.join(os.path.dirname(__file__), '..'))
    arguments = parser.parse_args()

    tree = Tree(arguments.root)
    order, faults = read_layers(os.path.join(tree.root, 'LAYERS'))
    targets = Targets(arguments.targets) if arguments.targets else None
    if arguments.map:
        print_maps(tree, order, targets)
        return 0
    refused = set()
    faults += check_folders(tree, order, refused)
    if targets:
        faults += check_targets(tree, order, targets, refused)
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) against the layer order in LAYERS')
        return 1
    print('every include follows the layer order in LAYERS' +
          (', and every target links what it includes' if targets else
           "; the targets' links are checked only with --targets"))
    return 0


if __name__ == '__main__':
    sys.exit(main())
