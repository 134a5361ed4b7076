#!/usr/bin/python3
# Our save and bulk posting of one-line internal documents (bench_interne) beside
# GnuCash's SQL backend recording the same number of two-split transactions
# (gnucash_peer.py), on the same throw-away server, at each size asked: documents
# per second, medians of three runs each, and our rate against GnuCash's. The runs
# take turns (one of GnuCash's, one of ours, three times), so that a machine busy
# with other work slows both alike. bench_interne runs into an empty register and
# into one of 100 000 journal lines; both are shown.
#   side_by_side.py <build folder> <folder of scripts/test-server.sh> [sizes ...]
import os
import re
import statistics
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))


def nase(build, server, n):
    env = dict(os.environ, KOLMARX_TEST_SERVER=server, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    out = subprocess.run([os.path.join(build, "bench", "bin", "bench_interne"), str(n), "100000", "1"], env=env,
                         check=True, capture_output=True, text=True).stdout
    rates = re.findall(r"^  (into .+?)\s+([0-9.]+) documents/s", out, re.M)
    if len(rates) != 2:
        raise SystemExit("bench_interne printed no rates:\n" + out)
    return [(name.strip(), float(rate)) for name, rate in rates]


def gnucash(server, n):
    out = subprocess.run(["/usr/bin/python3", os.path.join(here, "gnucash_peer.py"), os.path.join(server, "server.env"),
                          str(n), "1"], check=True, capture_output=True, text=True).stdout
    return float(re.search(r"median ([0-9.]+)", out).group(1))


def main():
    build, server = sys.argv[1], sys.argv[2]
    sizes = [int(s) for s in sys.argv[3:]] or [1000, 5000]
    print("save and bulk post of one-line documents, documents/s, medians of three runs taking turns")
    print(f"{'documents':>9}  {'bench_interne':<34} {'ours':>8} {'GnuCash':>8} {'ratio':>6}  runs (ours / GnuCash)")
    for n in sizes:
        peers, ours = [], {}
        for _ in range(3):
            peers.append(gnucash(server, n))
            for name, rate in nase(build, server, n):
                ours.setdefault(name, []).append(rate)
        peer = statistics.median(peers)
        for name, rates in ours.items():
            rate = statistics.median(rates)
            runs = ", ".join(f"{r:.0f}" for r in rates) + " / " + ", ".join(f"{r:.0f}" for r in peers)
            print(f"{n:>9}  {name:<34} {rate:8.1f} {peer:8.1f} {rate / peer:5.2f}x  {runs}", flush=True)


if __name__ == "__main__":
    main()
