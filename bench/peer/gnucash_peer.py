#!/usr/bin/python3
# The peer of bench_interne: GnuCash's SQL backend (Debian's python3-gnucash, whose
# engine comes with the gnucash package) records the same N transactions of two
# splits, one by one, on the same throw-away PostgreSQL server, into a database of
# its own that the script makes and drops afterwards. Prints the transactions per
# second of each run and their median.
#   gnucash_peer.py <server.env of scripts/test-server.sh> [transactions] [runs]
import datetime
import os
import statistics
import subprocess
import sys
import time
import urllib.parse

from gnucash import ACCT_TYPE_ASSET, ACCT_TYPE_INCOME, Account, GncNumeric, Session, SessionOpenMode, Split, Transaction


def server(path):
    with open(path, encoding="utf-8") as f:
        env = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    with open(env["passwordfile"], encoding="utf-8") as f:
        env["password"] = f.read().strip()
    return env


# Statements run one by one, as the servers' administrator role (the login may not
# make databases itself).
def psql(env, database, *statements):
    command = ["psql", "-X", "-q", "-h", env["host"], "-p", env["port"], "-U", env["login"], "-d", database]
    for sql in statements:
        command += ["-c", "SET ROLE kolmar_admin", "-c", sql]
    subprocess.run(command, check=True, env=dict(os.environ, PGPASSWORD=env["password"]))


def account(book, root, name, kind, euro):
    a = Account(book)
    a.SetName(name)
    a.SetType(kind)
    a.SetCommodity(euro)
    root.append_child(a)
    return a


# One run in database `database`, in a process of its own: GnuCash lets its
# connection go only when the process ends. Prints the transactions per second.
def record(env, database, n):
    uri = "postgres://{}:{}@{}:{}/{}".format(urllib.parse.quote(env["login"]), urllib.parse.quote(env["password"]),
                                             env["host"], env["port"], database)
    session = Session(uri, SessionOpenMode.SESSION_NEW_STORE)
    try:
        book = session.book
        euro = book.get_table().lookup("CURRENCY", "EUR")
        root = book.get_root_account()
        cash = account(book, root, "Pokladnica", ACCT_TYPE_ASSET, euro)
        sales = account(book, root, "Tržby", ACCT_TYPE_INCOME, euro)
        session.save()
        date = datetime.datetime(2026, 6, 15)
        start = time.perf_counter()
        for i in range(n):
            amount = GncNumeric(10000 + i % 700, 100)
            tx = Transaction(book)
            tx.BeginEdit()
            tx.SetCurrency(euro)
            tx.SetDate(date.day, date.month, date.year)
            tx.SetDescription(f"Interný doklad {i + 1}")
            for acc, value in ((cash, amount), (sales, amount.neg())):
                split = Split(book)
                split.SetParent(tx)
                split.SetAccount(acc)
                split.SetValue(value)
                split.SetAmount(value)
            tx.CommitEdit()  # the SQL backend writes each committed transaction at once
        session.save()
        seconds = time.perf_counter() - start
    finally:
        session.end()
    print(n / seconds)


def run(env, path, n, index):
    database = f"kolmarx_peer_{os.getpid()}_{index}"
    psql(env, "postgres", f'CREATE DATABASE "{database}"')
    try:
        psql(env, database, f'GRANT ALL ON SCHEMA public TO "{env["login"]}"')
        out = subprocess.run([sys.executable, __file__, "--record", path, database, str(n)], check=True,
                             capture_output=True, text=True).stdout
        return float(out.split()[-1])
    finally:
        psql(env, "postgres", f'DROP DATABASE IF EXISTS "{database}"')


def main():
    if sys.argv[1] == "--record":
        record(server(sys.argv[2]), sys.argv[3], int(sys.argv[4]))
        return
    env = server(sys.argv[1])
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    rates = [run(env, sys.argv[1], n, i) for i in range(runs)]
    print("GnuCash SQL backend, {} transactions of two splits: {} transactions/s; median {:.1f}".format(
        n, ", ".join(f"{r:.1f}" for r in rates), statistics.median(rates)))


if __name__ == "__main__":
    main()
