"""Prints every record of a table as dbfread reads it, deleted ones too.

One line per record in file order: '*' or ' ', then for each field a tab and
the value: text as hex of its code-page bytes, numbers in decimal.
"""
import sys

import dbfread

table = dbfread.DBF(sys.argv[1], raw=False)
rows = []
for deleted, records in ((" ", table.records), ("*", table.deleted)):
    for record in records:
        rows.append((deleted, record))
print("encoding", table.encoding)
print("fields", " ".join("%s:%s:%d" % (f.name, f.type, f.length) for f in table.fields))
for deleted, record in rows:
    values = []
    for value in record.values():
        if isinstance(value, str):
            values.append(value.encode(table.encoding).hex())
        else:
            values.append(str(value))
    print(deleted + "\t" + "\t".join(values))
