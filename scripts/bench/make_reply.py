#!/usr/bin/env python3
"""Writes a drive reply of about the given size: a status, and an output object holding one
object per drive with plain properties, units and an attribute list, as the library answers."""
import sys

def drive(n):
    parts = ['<Object key="SN%08d" name="Morva SSD">' % n]
    for i in range(40):
        parts.append('<Property category="attribute" displayName="Property %d" name="Property%d" '
                     'size="9" type="string" value="value %04d"/>' % (i, i, i))
    parts.append('<Property category="attribute" description="Celsius" displayName="Temperature" '
                 'name="Temperature" size="4" type="uint32" value="36"/>')
    parts.append('<Object category="attributeList" key="Sensors">')
    for i in range(12, 0, -1):
        parts.append('<Property category="attribute" description="Celsius" displayName="Sensor %d" '
                     'name="Sensor%02d" size="4" type="uint32" value="%d"/>' % (i, i, 30 + i))
    parts.append('</Object></Object>')
    return ''.join(parts)

def main():
    target, path = int(sys.argv[1]), sys.argv[2]
    head = ('<?xml version="1.0" encoding="utf-8"?><Object name="MorvaSSD" type="GetProperties">'
            '<Object category="status"><Property name="Category" value="0"/><Property name="Code" value="0"/>'
            '<Property name="Message" value="Completed successfully."/></Object><Object category="output">')
    tail = '</Object></Object>'
    body, size, n = [], len(head) + len(tail), 0
    while size < target:
        d = drive(n)
        body.append(d)
        size += len(d)
        n += 1
    with open(path, 'w') as f:
        f.write(head + ''.join(body) + tail)

main()
