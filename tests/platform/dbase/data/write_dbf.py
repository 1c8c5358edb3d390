"""Writes a small table with python3-dbf: write_dbf.py PATH DBF_TYPE.

Fields SLOVO C(10) and CISLO N(5,0) in code page 1250; the third record is
deleted.
"""
import sys

import dbf

rows = [
    (b"\xe8ern\xfd".decode("cp1250"), 3),  # černý
    ("dog", 1),
    ("cat", 2),
    (b"\xe8ern\xe1".decode("cp1250"), 4),  # černá
    ("apple", 5),
]
table = dbf.Table(sys.argv[1], "SLOVO C(10); CISLO N(5,0)", dbf_type=sys.argv[2], codepage="cp1250")
table.open(dbf.READ_WRITE)
for row in rows:
    table.append(row)
dbf.delete(table[2])
table.close()
