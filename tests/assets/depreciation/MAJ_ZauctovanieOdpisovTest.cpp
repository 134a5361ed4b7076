#include "assets/MajetokKlient.h"
#include "assets/depreciation/MAJ_OdpisyPrehlad.h"
#include "invoices/FNC_JUUctOdpisForm.h"

#include "support/FunctionLog.h"
#include "support/JednoducheUctovnictvo.h"
#include "support/QStringPrint.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A single-entry client of 2025 whose tax depreciation is computed: two cards of
// unit U1 (2 000.00 and 600.00), one of U2 (1 666.70), one retired in 2024 and one
// registered in 2026 that do not count, and the expense kind V01 of the tax base.
struct TZauctovanie : TMajetokKlient {
  TZauctovanie() : TMajetokKlient("12", "A", "A") {
    using S = QString;
    Karta(S("K1"), 2024, {{S("d_odpis"), S("2000")}, {S("utvar"), S::number(nU1)}, {S("okruh"), S::number(nO1)}});
    Karta(S("K2"), 2025, {{S("d_odpis"), S("600")}, {S("utvar"), S::number(nU1)}, {S("okruh"), S::number(nO1)}});
    Karta(S("K3"), 2023, {{S("d_odpis"), S("1666.70")}, {S("utvar"), S::number(nU2)}, {S("okruh"), S::number(nO1)},
                          {S("datum_vyr"), S("DATE '2025-03-31'")}});
    Karta(S("K4"), 2020, {{S("d_odpis"), S("999")}, {S("utvar"), S::number(nU2)}, {S("datum_vyr"), S("DATE '2024-06-30'")}});
    Karta(S("K5"), 2026, {{S("d_odpis"), S("999")}, {S("utvar"), S::number(nU2)}});
    nV01 = Zaznam(51, S("V01"), 0);
    s.owner.Exec(S("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph, typ) VALUES (:c, 'A', 'X', 'V')"),
                 {{S("c"), nV01}});
  }
  // Function 85 as the depreciation rows' overview runs it after its dialog opened
  // and the kind nDruh was chosen, fPoOtvoreni run between them; the function log.
  QString Spusti(int nDruh, const std::function<void()>& fPoOtvoreni = {}) {
    return Funkcia(507, TMAJ_OdpisyPrehlad::nFunkciaZauctovania, {}, [&](TFNC_ParamForm& d) {
      if (fPoOtvoreni)
        fPoOtvoreni();
      d.tblParams.FieldByName(QStringLiteral("DRUH")).SetAsInteger(nDruh);
    });
  }
  // "text|kind|unit|expense" of the lines of the year's depreciation document.
  QStringList Dennik() {
    const TSYS_Result r = s.owner.Exec(QStringLiteral(
        "SELECT concat_ws('|', js.nazov, (SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = j.druhpv), "
        "(SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = p.utvar), j.vcel::numeric(19,2)) "
        "FROM ksz.ju_dennik j JOIN ksz.subjekty js USING (cislo_subjektu) "
        "JOIN ksz.ju_interne_hlavicka h ON h.cislo_subjektu = j.prv_doklad "
        "JOIN ksz.ju_interne_polozka p ON p.cislo_subjektu = h.cislo_subjektu AND p.riadok = j.prv_riadok "
        "WHERE h.prv_doklad = -10 ORDER BY j.cislo_subjektu"));
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  QString Doklady() {
    return Text(QStringLiteral("SELECT string_agg(concat_ws('|', trim(s.refer), s.nazov, s.rok, h.stav), ';' "
                               "ORDER BY s.cislo_subjektu) FROM ksz.ju_interne_hlavicka h "
                               "JOIN ksz.subjekty s USING (cislo_subjektu)"));
  }
  const TJednoducheUctovnictvo ju;
  int nV01 = 0;
};

} // namespace

// The year's depreciation becomes one posted document of a line per unit: the cards
// in use in the year, the one retired during it included. A second run names the
// first document and writes nothing.
TEST(MAJ_ZauctovanieOdpisov, BooksOneDocumentByUnitOnceAYear) {
  TZauctovanie t;
  const QString sLog = t.Spusti(t.nV01);
  EXPECT_TRUE(sLog.endsWith(QStringLiteral("Zaúčtovanie daňových odpisov úspešne vykonané !"))) << sLog.toStdString();
  const QString sDoklad = t.Text(QStringLiteral("SELECT trim(refer) FROM ksz.subjekty WHERE zlozka = 54"));
  ASSERT_FALSE(sDoklad.isEmpty()) << sLog.toStdString();
  EXPECT_EQ(t.Doklady(), sDoklad + QStringLiteral("|Odpis DM - 2025|2025|R"));
  EXPECT_EQ(t.Dennik(), (QStringList{"Odpis DM - 2025|V01|U1|2600.00", "Odpis DM - 2025|V01|U2|1666.70"}));

  const QString sZnova = t.Spusti(t.nV01);
  EXPECT_TRUE(sZnova.contains(QStringLiteral("Daňové odpisy už boli zaúčtované do denníka pod číslom ") + sDoklad +
                              QStringLiteral(" !")))
      << sZnova.toStdString();
  EXPECT_TRUE(sZnova.endsWith(QStringLiteral("Zaúčtovanie daňových odpisov nebolo úspešné !"))) << sZnova.toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_interne_hlavicka")), QStringLiteral("1"));
}

// Each refusal gives its message and leaves no document: the year's computation
// cancelled while the dialog was open, a total of 0, and a line that its document refuses (a kind that is no expense kind),
// after the header was already saved.
TEST(MAJ_ZauctovanieOdpisov, RefusalLeavesNoDocument) {
  struct TPripad {
    const char* sNazov;
    std::function<int(TZauctovanie&)> fPriprav; // the kind to choose
    const char* sSprava;
    bool bPoOtvoreni = false; // fPriprav runs once the dialog is open
  };
  const TPripad aPripady[] = {
      {"not computed",
       [](TZauctovanie& t) {
         t.Prepinace("12", "A", "N");
         return t.nV01;
       },
       "Nie sú vypočítané daňové odpisy za aktuálny rok !", true},
      {"total of 0",
       [](TZauctovanie& t) {
         t.s.owner.Exec(QStringLiteral("UPDATE ksz.maj_karty SET d_odpis = 0"));
         return t.nV01;
       },
       "Celková suma vypočítaných daňových odpisov sa rovná nule !"},
      {"line refused", [](TZauctovanie&) { return 0; }, "Chyba pri uložení položky interného dokladu !"},
  };
  for (const TPripad& p : aPripady) {
    TZauctovanie t;
    int nDruh = t.nV01;
    const QString sLog = p.bPoOtvoreni ? t.Spusti(nDruh, [&] { nDruh = p.fPriprav(t); }) : t.Spusti(p.fPriprav(t));
    EXPECT_TRUE(sLog.contains(QString::fromUtf8(p.sSprava))) << p.sNazov << ": " << sLog.toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_interne_hlavicka")), QStringLiteral("0")) << p.sNazov;
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_dennik")), QStringLiteral("0")) << p.sNazov;
  }
}

// Two users booking the year's depreciation at once: while the other user's run holds
// the year's booking and has not yet committed its document, this run waits, and then
// names the other's document instead of booking the year a second time.
TEST(MAJ_ZauctovanieOdpisov, SecondUserWaitsForTheFirstsDocument) {
  TZauctovanie t;
  std::thread inyUzivatel;
  std::promise<void> zamknute;
  const QString sLog = t.Spusti(t.nV01, [&] {
    // The other user's run on a session of its own: the year's lock taken, its
    // document committed a moment later.
    inyUzivatel = std::thread([&t, &zamknute] {
      TSYS_Connection c(QStringLiteral("iny_uzivatel"));
      t.s.db.Connect(c, QStringLiteral("ksz"));
      c.Exec(QStringLiteral("BEGIN"));
      c.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(:k, :r)"),
             {{QStringLiteral("k"), int(TLockKind::YearJob)},
              {QStringLiteral("r"), TMAJ_OdpisyPrehlad::nFunkciaZauctovania * 10000 + 2025}});
      zamknute.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      c.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (54, 2025, "
                            "'ID0007', 'Odpis DM - 2025') RETURNING cislo_subjektu) INSERT INTO "
                            "ksz.ju_interne_hlavicka (cislo_subjektu, stav, prv_doklad) SELECT cislo_subjektu, "
                            "'R', -10 FROM s"));
      c.Exec(QStringLiteral("COMMIT"));
    });
    zamknute.get_future().wait();
  });
  inyUzivatel.join();
  EXPECT_TRUE(sLog.contains(QStringLiteral("Daňové odpisy už boli zaúčtované do denníka pod číslom ID0007 !")))
      << sLog.toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_interne_hlavicka")), QStringLiteral("1"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.ju_dennik")), QStringLiteral("0"));
}
