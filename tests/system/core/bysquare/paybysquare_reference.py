#!/usr/bin/env python3
"""A second implementation of the PAY by square container, for the tests: Python's
own base32hex, zlib's CRC-32 and the lzma module's raw LZMA1 coder.

The one argument is a JSON list of requests; the answers are printed as a JSON list
in the same order (one process for many requests: starting Python is the slow part).

  ["decode", TEXT]      {"fields": [...], "endMarker": bool}: the payload's fields as
                        texts and whether the LZMA stream ended with an end marker;
                        {"error": ...} when the text cannot be read
  ["encode", [FIELDS]]  the text of the fields (its LZMA stream ends with an end
                        marker: the lzma module always writes one)
  ["compress", HEX]     the raw LZMA1 stream of the bytes, in hex
"""
import base64
import json
import lzma
import struct
import sys
import zlib

FILTERS = [{"id": lzma.FILTER_LZMA1, "dict_size": 1 << 17, "lc": 3, "lp": 0, "pb": 2}]


def b32hex_decode(text):
    # Whole groups of 8 characters (filled with zero bits), then the bytes the text
    # itself spells: its left-over bits are dropped.
    data = base64.b32hexdecode(text + "0" * (-len(text) % 8))
    return data[: len(text) * 5 // 8]


def decode(text):
    data = b32hex_decode(text)
    if data[0] != 0 or data[1] != 0:
        return {"error": "header %02x %02x" % (data[0], data[1])}
    size = struct.unpack("<H", data[2:4])[0]
    dec = lzma.LZMADecompressor(format=lzma.FORMAT_RAW, filters=FILTERS)
    block = dec.decompress(data[4:])
    if len(block) != size:
        return {"error": "decompressed %d bytes of %d" % (len(block), size)}
    crc, payload = struct.unpack("<I", block[:4])[0], block[4:]
    if crc != zlib.crc32(payload):
        return {"error": "crc"}
    fields = [f.decode("utf-8") for f in payload.split(b"\t")]
    return {"fields": fields, "endMarker": dec.eof}


def compress(data):
    return lzma.compress(data, format=lzma.FORMAT_RAW, filters=FILTERS)


def encode(fields):
    payload = "\t".join(fields).encode("utf-8")
    block = struct.pack("<I", zlib.crc32(payload)) + payload
    data = bytes([0, 0]) + struct.pack("<H", len(block)) + compress(block)
    return base64.b32hexencode(data).decode("ascii").rstrip("=")


def answer(request):
    command, argument = request
    if command == "decode":
        return decode(argument)
    if command == "encode":
        return encode(argument)
    if command == "compress":
        return compress(bytes.fromhex(argument)).hex()
    raise ValueError("unknown command " + command)


if __name__ == "__main__":
    print(json.dumps([answer(r) for r in json.loads(sys.argv[1])]))
