#!/usr/bin/env python3
"""Fails when the recorded function order has gone stale for the executable.

    check_symbol_order.py ORDER_FILE EXECUTABLE [MAX_MISSING_PERCENT]

The linker skips the names of the order file that the executable no longer has (lambda numbers,
anonymous namespaces and unity initialisers shift with unrelated edits) without a warning, and
each skipped function falls back among the rest, costing resident memory. More than
MAX_MISSING_PERCENT (5 by default) of the names missing means the order must be recorded again
with cmake/record-symbol-order.
"""
import subprocess
import sys


def main():
    order_file, executable = sys.argv[1], sys.argv[2]
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 5.0
    with open(order_file, encoding='utf-8') as f:
        wanted = [line.strip() for line in f if line.strip() and not line.startswith('#')]
    listing = subprocess.run(['nm', '--defined-only', executable], capture_output=True, text=True, check=True).stdout
    present = {fields[2] for fields in (line.split(None, 2) for line in listing.splitlines()) if len(fields) == 3}
    missing = [name for name in wanted if name not in present]
    share = 100.0 * len(missing) / max(1, len(wanted))
    print(f'{len(missing)} of {len(wanted)} ordered names missing from {executable} ({share:.1f}%, limit {limit}%)')
    for name in missing[:20]:
        print('  missing:', name)
    if share > limit:
        print('The function order is stale: record it again with cmake/record-symbol-order (DEVELOPMENT.md).')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
