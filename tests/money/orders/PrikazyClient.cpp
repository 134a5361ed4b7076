/*
 * Creates bank accounts, payment order headings and payroll configuration for tests, and lists the
 * messages the program showed. Accounts go through the session's NovyZaznam, while orders and
 * configuration are inserted directly by Zapis. The checks inside the helpers are non-fatal: a
 * failure is recorded, and the helper still returns its value.
 */
#include "PrikazyClient.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

TPrikazyClient::TPrikazyClient() { t.prompter.aMessages.clear(); }

// nUcty is raised before use, so the accounts get the codes 01, 02 and so on.
int TPrikazyClient::Ucet(const QString& sCesta) {
  ++nUcty;
  const int n = t.NovyZaznam(20, 14,
                             {{QStringLiteral("refer"), QStringLiteral("0%1").arg(nUcty)},
                              {QStringLiteral("nazov"), QStringLiteral("Účet %1").arg(nUcty)},
                              {QStringLiteral("datum"), QDate(2026, 1, 1)},
                              {QStringLiteral("iban"), QStringLiteral("SK3112000000198742637541")},
                              {QStringLiteral("cesta"), sCesta}});
  // The messages explain a refused save, so they are printed before the next line clears them.
  EXPECT_GT(n, 0) << t.Messages().toStdString();
  t.prompter.aMessages.clear();
  return n;
}

QVariant TPrikazyClient::Zapis(const QString& sSql, const TSYS_Params& params) { return t.owner.Value(sSql, params); }

// Writes a heading without lines, with fixed dates and a total of 0. sKodBanky must be the code of
// a bank in folder 10.
int TPrikazyClient::Prikaz(int nZlozka, int nUcet, const char* sKodBanky) {
  const int nBanka = Owner(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = :k"),
                           {{QStringLiteral("k"), QString::fromLatin1(sKodBanky)}})
                         .toInt();
  EXPECT_GT(nBanka, 0) << sKodBanky;
  const int n = Zapis(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
                                     "vytvoril, zmenil) VALUES (:z, 2026, :r, 'Príkaz', localtimestamp, localtimestamp, "
                                     "0, 0) RETURNING cislo_subjektu"),
                      {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), QStringLiteral("PP%1").arg(++nPrikazy)}})
                    .toInt();
  // The heading takes the register row's number, so that row has to be inserted first.
  Zapis(QStringLiteral("INSERT INTO ksz.prikazy_hlavicka (cislo_subjektu, ucet_banky, cislo_uctu, kod_banky, "
                       "d_vystavenia, d_splatnosti, suma_celkom) VALUES (:c, :u, '19-2000145399', :b, '2026-03-05', "
                       "'2026-03-09', 0)"),
        {{QStringLiteral("c"), n}, {QStringLiteral("u"), nUcet}, {QStringLiteral("b"), nBanka}});
  return n;
}

void TPrikazyClient::KonfigMiezd(int nRok, const QString& sCesta) {
  Zapis(QStringLiteral("INSERT INTO ksz.mzd_konfig_prikaz (rok, cesta) VALUES (:r, :c)"),
        {{QStringLiteral("r"), nRok}, {QStringLiteral("c"), sCesta}});
}

// One text per message in the order shown, with I: for information, W: for a warning and F: for
// any other kind.
QStringList TPrikazyClient::Spravy() const {
  QStringList a;
  for (const auto& m : t.prompter.aMessages)
    a << QString::fromLatin1(m.kind == TMsgKind::Info ? "I:" : m.kind == TMsgKind::Warning ? "W:" : "F:") + m.sText;
  return a;
}

// mkpath also creates missing parents and succeeds on an existing directory, so asking twice for
// one name is fine.
QString TPrikazyClient::Adresar(const QString& sNazov) const {
  const QString s = QDir(dir.path()).filePath(sNazov);
  EXPECT_TRUE(QDir().mkpath(s));
  return s;
}
