#!/bin/sh
# Runs one compile through ccache (the arguments: ccache, the compiler, its options).
# A precompiled header compiled again while its old .gch still lies where the new one
# goes is compiled as a user of that old .gch: ccache then keys the compile on the old
# .gch instead of the headers it holds, and may hand back a .gch that another tree
# built from other headers (the "redefinition of class ..." errors that follow are
# GCC's). So the old .gch goes first.
out=
pch=
prev=
for a in "$@"; do
  if [ "$prev" = "-o" ]; then out=$a; fi
  if [ "$prev" = "-x" ] && [ "$a" = "c++-header" ]; then pch=1; fi
  prev=$a
done
if [ -n "$pch" ] && [ -n "$out" ]; then rm -f "$out"; fi
exec "$@"
