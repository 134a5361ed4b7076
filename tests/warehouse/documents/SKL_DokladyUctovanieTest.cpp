#include "warehouse/SkladDoklady.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "support/QStringPrint.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The client of the stock documents with the year's price-difference parameters, a
// unit, an activity, a machine and a partner for the lines' dimensions, and the
// store's surcharge accounts with its surcharge activity.
struct TUctovanie : TSkladDoklady {
  TUctovanie() {
    nRozdiel = t.Ucet(S("384001"), 2026);
    nUtvar = data.Zaznam(3, S("U1"), S("Útvar U1"));
    nOkruh = data.Zaznam(4, S("O1"), S("Okruh O1"));
    nOkruhRozdiel = data.Zaznam(4, S("O2"), S("Okruh O2"));
    nOkruhPrirazky = data.Zaznam(4, S("O3"), S("Okruh O3"));
    nStroj = data.Zaznam(19, S("ST1"), S("Stroj ST1"));
    nPartner = data.Zaznam(3, S("P1"), S("Partner P1"));
    t.AsOwner(S("INSERT INTO ksz.skl_konfig (rok, cenove_rucne, ucet_rozdiel, okruh_rozdiel, cenove_sklad, utvar_rozdiel) "
                "VALUES (2026, 'N', %1, %2, 'A', %3) ON CONFLICT (rok) DO UPDATE SET cenove_rucne = 'N', "
                "ucet_rozdiel = %1, okruh_rozdiel = %2, cenove_sklad = 'A', utvar_rozdiel = %3;"
                "UPDATE ksz.utvary_hlavicka SET ucet_prirazky_md = %4, ucet_prirazky_dal = %5 WHERE cislo_subjektu = %6;"
                "INSERT INTO ksz.utvary_polozka (cislo_subjektu, riadok, okruh, okruh_prirazky) "
                "VALUES (%6, 1, %7, 'N'), (%6, 2, %8, 'A');"
                "UPDATE ksz.skl_skupina_materialov SET prir_spot = 10 WHERE cislo_subjektu = %9")
                  .arg(nRozdiel)
                  .arg(nOkruhRozdiel)
                  .arg(nUtvar)
                  .arg(t.Ucet(S("501002"), 2026))
                  .arg(t.Ucet(S("649001"), 2026))
                  .arg(nSklad)
                  .arg(nOkruh)
                  .arg(nOkruhPrirazky)
                  .arg(nSkupina));
  }
  // The header's partner, invoice and prices, and each line's dimensions, as the user
  // typed them.
  void Uprav(int nDoklad, const char* sFaktCena = nullptr) {
    t.AsOwner(S("UPDATE ksz.skl_doklady_hlavicka SET partner = %1, faktura = 'F2026007'%3 WHERE cislo_subjektu = %2;"
                "UPDATE ksz.skl_doklady_polozka SET utvar = %4, okruh = %5, stroj = %6 WHERE cislo_subjektu = %2")
                  .arg(nPartner)
                  .arg(nDoklad)
                  .arg(sFaktCena ? S(", fakt_cena = ") + QLatin1String(sFaktCena) : QString())
                  .arg(nUtvar)
                  .arg(nOkruh)
                  .arg(nStroj));
  }
  QString Refer(int n) {
    return n ? Owner(S("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n)).toString().trimmed() : S("-");
  }
  // "account/unit/activity/partner/pairing symbol/machine/group" of a side, records by code.
  QString Strana(const TUctStrana& s) {
    EXPECT_EQ(s.nPracovnik, 0);
    return QStringList{Refer(s.nUcet),  Refer(s.nUtvar),  Refer(s.nOkruh), Refer(s.nPartner),
                       s.sParznak,      Refer(s.nStroj),  Refer(s.nSkpmat)}
        .join(QLatin1Char('/'));
  }
  // "line|debit|credit|amount" of each journal line the class's rule makes of nDoklad.
  QStringList Riadky(int nDoklad) {
    QStringList a;
    for (const TUctRiadok& r : TUCT_UctovnePravidlo::Najdi(TSKL_DokladyZaznam::nTrieda)->Riadky(TSKL_DokladyZaznam::nTrieda, nDoklad)) {
      EXPECT_EQ(r.nDoklad, nDoklad);
      EXPECT_EQ(r.dDatum.date(), QDate(2026, 3, 10));
      a << QString::number(r.nRiadok) + QLatin1Char('|') + Strana(r.md) + QLatin1Char('|') + Strana(r.dal) +
               QLatin1Char('|') + CurrToStrDot(r.nSuma, 4);
    }
    return a;
  }
  int nRozdiel = 0, nUtvar = 0, nOkruh = 0, nOkruhRozdiel = 0, nOkruhPrirazky = 0, nStroj = 0, nPartner = 0;
};

const QString sNakup = S("1|112001/S1/-/P1/F2026007/-/07|321001/U1/O1/P1/F2026007/ST1/-|55.1000");

} // namespace

// A purchase posts the price difference first as line 1, on the difference account with
// the store (or the year's unit) and the year's activity, against the first line's
// credit account, unrounded, when the prices differ in cents and are not posted by
// hand; then the stock line with the store and group on the stock account's side.
TEST(SKL_DokladyUctovanie, PurchaseDifferenceThenStockLine) {
  const struct {
    const char *sNazov, *sFaktCena, *sKonfig;
    QStringList aRiadky;
  } aCases[] = {
      {"rozdiel na sklad", "56.00", "",
       {S("1|384001/S1/O2/P1/F2026007/-/-|321001/-/-/P1/F2026007/-/-|0.9000"), sNakup}},
      {"rozdiel na útvar roka", "56.00", "cenove_sklad = 'N'",
       {S("1|384001/U1/O2/P1/F2026007/-/-|321001/-/-/P1/F2026007/-/-|0.9000"), sNakup}},
      {"lacnejšia faktúra, suma nezaokrúhlená", "55.004", "",
       {S("1|384001/S1/O2/P1/F2026007/-/-|321001/-/-/P1/F2026007/-/-|-0.0960"), sNakup}},
      {"rovnaké centy", "55.104", "", {sNakup}},
      {"ceny ručne", "56.00", "cenove_rucne = 'A'", {sNakup}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TUctovanie u;
    if (*c.sKonfig)
      u.t.AsOwner(S("UPDATE ksz.skl_konfig SET %1 WHERE rok = 2026").arg(QLatin1String(c.sKonfig)));
    const int nDoklad = u.Doklad(u.nNakup, QDate(2026, 3, 10), {{u.nMaterial, "10", "5.51"}});
    ASSERT_GT(nDoklad, 0) << u.t.Messages().toStdString();
    u.Uprav(nDoklad, c.sFaktCena);
    u.Realizuj({nDoklad});
    EXPECT_EQ(u.Riadky(nDoklad), c.aRiadky) << u.t.Messages().toStdString();
  }
}

// An issue takes the stock side to the credit; a consumption's surcharge is a second
// line of the same line number without partner or machine, the store and its marked
// surcharge activity on the credit side; a surcharge of 0 gives no line.
TEST(SKL_DokladyUctovanie, IssueWithAndWithoutSurcharge) {
  for (const bool bPrirazka : {true, false}) {
    SCOPED_TRACE(bPrirazka ? "s prirážkou" : "bez prirážky");
    TUctovanie u;
    if (!bPrirazka)
      u.t.AsOwner(S("UPDATE ksz.skl_skupina_materialov SET prir_spot = 0"));
    const int nPrijem = u.Doklad(u.nPrijem, QDate(2026, 3, 1), {{u.nMaterial, "10", "1.929"}});
    ASSERT_GT(nPrijem, 0) << u.t.Messages().toStdString();
    u.Realizuj({nPrijem});
    const int nVydaj = u.Doklad(u.nSpotreba, QDate(2026, 3, 10), {{u.nMaterial, "10"}});
    ASSERT_GT(nVydaj, 0) << u.t.Messages().toStdString();
    u.Uprav(nVydaj);
    u.Realizuj({nVydaj});
    QStringList aOcakavane{S("1|501001/U1/O1/P1/F2026007/ST1/-|112001/S1/-/P1/F2026007/-/07|19.2900")};
    if (bPrirazka)
      aOcakavane << S("1|501002/U1/O1/-//-/-|649001/S1/O3/-//-/-|1.9300");
    EXPECT_EQ(u.Riadky(nVydaj), aOcakavane) << u.t.Messages().toStdString();
  }
}

// The posting run writes a realised document's lines to the journal and marks it
// posted; an entered one is refused with its code, keeps its state and writes nothing.
TEST(SKL_DokladyUctovanie, PostingRunRefusesAnEnteredDocument) {
  TUctovanie u;
  const int nZapisany = u.Doklad(u.nPrijem, QDate(2026, 3, 10), {{u.nMaterial, "4", "2.50"}});
  const int nRealizovany = u.Doklad(u.nPrijem, QDate(2026, 3, 10), {{u.nMaterial2, "2", "3.00"}});
  ASSERT_GT(nZapisany * nRealizovany, 0) << u.t.Messages().toStdString();
  u.Realizuj({nRealizovany});
  const QString sRefer = u.Refer(nZapisany);
  TSYS_UctovanieDavka davka(TSKL_DokladyZaznam::nTrieda, {nZapisany, nRealizovany});
  davka.bKontrola = true;
  SYS_Uctovanie()->FUctuj(davka);
  const auto dennik = [&u](int n) {
    return u.Owner(S("SELECT coalesce(string_agg(concat_ws('|', md.refer, dal.refer, d.suma), ',' ORDER BY d.prv_riadok), '') "
                     "FROM ksz.dennik d JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet "
                     "JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet WHERE d.prv_doklad = %1")
                       .arg(n))
        .toString();
  };
  const auto stav = [&u](int n) {
    return u.Owner(S("SELECT stav FROM ksz.skl_doklady_hlavicka WHERE cislo_subjektu = %1").arg(n)).toString();
  };
  EXPECT_EQ(dennik(nRealizovany), S("112001|611001|6.0000"));
  EXPECT_EQ(stav(nRealizovany), S("R"));
  EXPECT_EQ(dennik(nZapisany), QString());
  EXPECT_EQ(stav(nZapisany), S("Z"));
  EXPECT_TRUE(u.t.Messages().contains(S("Chyba pri zaúčtovaní dokladu skladu č. %1 !").arg(sRefer)))
      << u.t.Messages().toStdString();
  EXPECT_TRUE(u.t.Messages().contains(S("Doklad č. \"%1\" nie je v stave \"Realizovaný\" !").arg(sRefer)))
      << u.t.Messages().toStdString();
}
