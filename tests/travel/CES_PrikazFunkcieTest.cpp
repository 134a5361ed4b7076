#include "money/HlavneOkno.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "travel/CES_PrikazPrehlad.h"
#include "travel/CES_PrikazZaznam.h"
#include "travel/CestyKlient.h"
#include "travel/FNC_CesOpravPrikazForm.h"
#include "travel/FNC_CesPrikazForm.h"
#include "travel/FNC_CesPrepocetForm.h"

#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct TFunkcie : TCestyKlient {
  // A trip Nitra - Bratislava and back, leaving on d (the way back on d + nDni).
  int Cesta(const QDate& d, int nDni = 0) {
    const int n = Pridaj(0, {nNitraBa, d, S("0730"), S("0900")});
    EXPECT_EQ(Pridaj(n, {nBaNitra, d.addDays(nDni), S("1510"), S("1630")}), n) << t.Messages().toStdString();
    return n;
  }
  // Function nFunkcia run on aSubjekty with its dialog set by fNastav; its result.
  bool Spusti(int nFunkcia, const QList<int>& aSubjekty, const std::function<void(TFNC_ParamForm&)>& fNastav) {
    t.prompter.aMessages.clear();
    std::unique_ptr<TSYS_PrehladGridForm> p;
    if (!CreateFunkcia(TCES_PrikazZaznam::nTrieda, nFunkcia, p, nZlozka))
      return false;
    p->aSubjekty = aSubjekty;
    p->nPocetSub = static_cast<int>(aSubjekty.size());
    if (!p->frmParam->FInit(aSubjekty))
      return false;
    p->frmParam->tblParams.Edit();
    fNastav(*p->frmParam);
    if (!p->frmParam->FBeforeOK())
      return false;
    t.prompter.aMessages.clear();
    const bool bOk = p->FRun();
    FreeFunkcia(p);
    return bOk;
  }
  bool Generuj(int nRokZ, int nMesiacZ, int nRok, int nMesiac) {
    return Spusti(103, {}, [&](TFNC_ParamForm& f) {
      auto& d = static_cast<TFNC_CesPrikazForm&>(f);
      EXPECT_EQ(d.tblParams.FieldByName(S("VOZIDLO")).AsInteger(), nVozidlo);
      for (auto [p, s] : {std::pair{d.cmbYearFrom, nRokZ}, {d.cmbYearTo, nRok}}) {
        if (p->findText(QString::number(s)) < 0)
          p->addItem(QString::number(s));
        p->setCurrentIndex(p->findText(QString::number(s)));
      }
      d.cmbFrom->setCurrentIndex(nMesiacZ - 1);
      d.cmbTo->setCurrentIndex(nMesiac - 1);
    });
  }
  // The orders of the vehicle as "dd.mm.yyyy(legs' days)" by date, with each order's year.
  QString Prikazy() {
    return Owner(S("SELECT string_agg(to_char(h.datum_zac, 'DD.MM.YYYY') || '/' || s.rok || '(' || "
                   "(SELECT string_agg(to_char(p.datum, 'DD') || ' ' || p.spolu::numeric(10,2), ',' ORDER BY p.riadok) "
                   "FROM ksz.ces_cesty_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu) || ')', ' ' "
                   "ORDER BY h.datum_zac, h.cislo_subjektu) FROM ksz.ces_cesty_hlavicka h "
                   "JOIN ksz.subjekty s USING (cislo_subjektu)"))
        .toString();
  }
};

} // namespace

// Function 103 copies the March orders (3, 10 and 17 March, the last trip back a day
// later) to the first working days of the target month with every leg shifted as its
// order: June 2026 from Monday the 1st, January 2027 from the 4th (1 January and the
// weekend skipped); the target month's orders are replaced. Run again, the same.
TEST(CES_PrikazFunkcie, GeneratesAMonthFromAnother) {
  TFunkcie k;
  for (const QDate& d : {QDate(2025, 3, 3), QDate(2025, 3, 10)})
    k.Cesta(d);
  k.Cesta(QDate(2025, 3, 17), 1);
  const QString sMarec = k.Prikazy();
  ASSERT_TRUE(k.Generuj(2025, 3, 2026, 6)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.t.Messages(), S("Generovanie výkazu bolo úspešne vykonané !"));
  const QString sJun = S(" 01.06.2026/2026(01 31.43,01 39.73) 02.06.2026/2026(02 31.43,02 39.73) "
                         "03.06.2026/2026(03 31.43,04 56.03)");
  EXPECT_EQ(k.Prikazy(), sMarec + sJun);
  ASSERT_TRUE(k.Generuj(2025, 3, 2026, 6)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Prikazy(), sMarec + sJun);
  ASSERT_TRUE(k.Generuj(2025, 3, 2027, 1)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Prikazy(), sMarec + sJun +
                             S(" 04.01.2027/2027(04 31.43,04 39.73) 05.01.2027/2027(05 31.43,05 39.73) "
                               "06.01.2027/2027(06 31.43,07 56.03)"));
  // The copies take the following numbers of the folder.
  EXPECT_EQ(k.Owner(S("SELECT string_agg(refer, ',' ORDER BY refer) FROM ksz.subjekty WHERE zlozka = :z AND rok = 2027"),
                    {{S("z"), k.nZlozka}})
                .toString(),
            S("00001,00002,00003"));
}

// Function 103 fails, and changes nothing, when the source month has no order of the
// vehicle, when it has more orders than the target month has working days (the
// target keeps its orders), and when the source month is the target month.
TEST(CES_PrikazFunkcie, GenerationThatCannotBeDone) {
  TFunkcie k;
  EXPECT_FALSE(k.Generuj(2025, 3, 2026, 6));
  EXPECT_EQ(k.t.Messages(), S("Počet cestovných príkazov pre zvolený mesiac je nulový ! | Generovanie výkazu nebolo "
                              "úspešné !"));
  k.Cesta(QDate(2026, 6, 15));
  // 23 orders in March 2025; June 2026 has 22 working days.
  const int nVzor = k.Cesta(QDate(2025, 3, 3));
  for (int i = 1; i < 23; ++i)
    ASSERT_EQ(k.Pridaj(0, {k.nNitraBa, QDate(2025, 3, 3 + i % 20), S("0730"), S("0900")}) > 0, true);
  (void)nVzor;
  const QString sPred = k.Prikazy();
  EXPECT_FALSE(k.Generuj(2025, 3, 2026, 6));
  EXPECT_TRUE(k.t.Messages().endsWith(S("Generovanie výkazu nebolo úspešné !"))) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Prikazy(), sPred);
  EXPECT_FALSE(k.Generuj(2026, 6, 2026, 6));
  EXPECT_TRUE(k.t.Messages().contains(S("Chyba pri načítaní príkazu !"))) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Prikazy(), sPred);
}

// Function 117 after the rate became 0.3500 and the allowance of 5 to 12 hours 9.00:
// every 92-km leg in the range costs 32.20, the returning leg takes the new allowance
// from its order's first leg even before the range, a leg out keeps its allowance;
// totals anew; lodging stays. Legs outside the range and other vehicles' stay.
TEST(CES_PrikazFunkcie, RecomputesAtTheCurrentRates) {
  TFunkcie k;
  const int n1 = k.Cesta(QDate(2025, 3, 10));
  const int n2 = k.Cesta(QDate(2025, 3, 20), 1);
  const int n3 = k.Cesta(QDate(2025, 4, 2));
  k.t.owner.Exec(S("UPDATE ksz.ces_cesty_polozka SET stravne = 5, noclazne = 7 WHERE cislo_subjektu = :n AND riadok = 1"),
                 {{S("n"), n1}});
  k.t.owner.Exec(S("UPDATE ksz.ces_vozidlo SET cena_km = 0.35, st2 = 9, st3 = 13"));
  ASSERT_TRUE(k.Spusti(117, {}, [&](TFNC_ParamForm& f) {
    f.tblParams.FieldByName(S("DATUM_OD")).SetAsDate(QDate(2025, 3, 1));
    f.tblParams.FieldByName(S("DATUM_DO")).SetAsDate(QDate(2025, 3, 21));
  })) << k.t.Messages().toStdString();
  EXPECT_EQ(k.t.Messages(), S("Prepočet príkazov bol úspešne vykonaný !"));
  EXPECT_EQ(k.Riadky(n1), QStringList({S("10.03.2025 Nitra>Bratislava 0730-0900 92.0 32.20 5.00 7.00 44.20 44.20"),
                                       S("10.03.2025 Bratislava>Nitra 1510-1630 92.0 32.20 9.00 0.00 41.20 41.20")}));
  // 990 minutes on the 20th, 990 on the 21st.
  EXPECT_EQ(k.Riadky(n2).constLast(), S("21.03.2025 Bratislava>Nitra 1510-1630 92.0 32.20 26.00 0.00 58.20 58.20"));
  EXPECT_EQ(k.Riadky(n3).constLast(), S("02.04.2025 Bratislava>Nitra 1510-1630 92.0 31.43 8.30 0.00 39.73 39.73"));

  // A range that starts on the day of the way back.
  k.t.owner.Exec(S("UPDATE ksz.ces_vozidlo SET st3 = 14"));
  ASSERT_TRUE(k.Spusti(117, {}, [&](TFNC_ParamForm& f) {
    f.tblParams.FieldByName(S("DATUM_OD")).SetAsDate(QDate(2025, 3, 21));
    f.tblParams.FieldByName(S("DATUM_DO")).SetAsDate(QDate(2025, 3, 21));
  })) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Riadky(n2).constLast(), S("21.03.2025 Bratislava>Nitra 1510-1630 92.0 32.20 28.00 0.00 60.20 60.20"));
}

// The dialog of function 117 wants a vehicle and both dates.
TEST(CES_PrikazFunkcie, RecomputeNeedsVehicleAndDates) {
  TFunkcie k;
  k.Cesta(QDate(2025, 3, 10));
  const QString sPred = k.Prikazy();
  struct TPripad {
    bool bVozidlo, bOd, bDo;
    const char* sSprava;
  };
  for (const TPripad& c : {TPripad{false, true, true, "Vyberte prosím vozidlo !"},
                           TPripad{true, false, true, "Dátum od je povinný údaj !"},
                           TPripad{true, true, false, "Dátum do je povinný údaj !"}}) {
    k.t.prompter.aMessages.clear();
    EXPECT_FALSE(k.Spusti(117, {}, [&](TFNC_ParamForm& f) {
      if (!c.bVozidlo)
        f.tblParams.FieldByName(S("VOZIDLO")).Clear();
      if (c.bOd)
        f.tblParams.FieldByName(S("DATUM_OD")).SetAsDate(QDate(2025, 3, 1));
      if (c.bDo)
        f.tblParams.FieldByName(S("DATUM_DO")).SetAsDate(QDate(2025, 3, 31));
    }));
    EXPECT_EQ(k.t.Messages(), S(c.sSprava));
  }
  EXPECT_EQ(k.Prikazy(), sPred);
}

// Function 113 corrects one leg: its totals become the four amounts and the
// unchanged kilometre cost, and a first leg moved to another day moves the order's
// start.
TEST(CES_PrikazFunkcie, CorrectsOneLeg) {
  TFunkcie k;
  const int n = k.Cesta(QDate(2025, 3, 10));
  const QList<int> aNohy = [&] {
    QList<int> a;
    const TSYS_Result r = k.t.owner.Exec(S("SELECT cislo_objektu FROM ksz.ces_cesty_polozka WHERE cislo_subjektu = :n "
                                           "ORDER BY riadok"),
                                         {{S("n"), n}});
    for (int i = 0; i < r.RowCount(); ++i)
      a << static_cast<int>(r.AsInteger(i, 0));
    return a;
  }();
  ASSERT_TRUE(k.Spusti(113, {aNohy[1]}, [&](TFNC_ParamForm& f) {
    auto& d = static_cast<TFNC_CesOpravPrikazForm&>(f);
    EXPECT_EQ(d.lblMOdchod->text() + S(">") + d.lblMPrichod->text(), S("Bratislava>Nitra"));
    EXPECT_EQ(f.tblParams.FieldByName(S("Cas_o")).AsString(), S("1510"));
    f.tblParams.FieldByName(S("Noclazne")).SetAsCurrency(Currency(10));
    f.tblParams.FieldByName(S("Vedl_vyd")).SetAsCurrency(*Currency::Parse(QLatin1StringView("2.5")));
    f.tblParams.FieldByName(S("Cas_p")).SetAsString(S("1700"));
  })) << k.t.Messages().toStdString();
  EXPECT_EQ(k.t.Messages(), S("Oprava výkazu bola úspešne vykonaná !"));
  EXPECT_EQ(k.Riadky(n).constLast(), S("10.03.2025 Bratislava>Nitra 1510-1700 92.0 31.43 8.30 10.00 52.23 52.23"));

  ASSERT_TRUE(k.Spusti(113, {aNohy[0]}, [&](TFNC_ParamForm& f) {
    f.tblParams.FieldByName(S("Datum")).SetAsDate(QDate(2025, 3, 9));
  })) << k.t.Messages().toStdString();
  EXPECT_TRUE(k.Hlavicka(n).startsWith(S("09.03.2025|"))) << k.Hlavicka(n).toStdString();

  // A time that is none refuses the dialog.
  EXPECT_FALSE(k.Spusti(113, {aNohy[0]}, [&](TFNC_ParamForm& f) {
    f.tblParams.FieldByName(S("Cas_o")).SetAsString(S("2460"));
  }));
  EXPECT_TRUE(k.t.Messages().startsWith(S("Čas odchodu: hodiny musia byť v intervale"))) << k.t.Messages().toStdString();
}

// The orders' overview in the vehicle's folder lists each order by its date with its
// purpose, places, kilometres and adjusted total: the example trip 184.0 km, 71.16.
TEST(CES_PrikazPrehlad, ListsTheOrdersWithTheirTotals) {
  TFunkcie k;
  k.Cesta(QDate(2026, 3, 10));
  k.Pridaj(0, {k.nNitraBa, QDate(2026, 3, 2), S("0730"), S("0900")});
  k.t.owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                         "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING"));
  THlavneOkno okno(k.t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(k.nZlozka);
  ASSERT_NE(p, nullptr) << k.t.Messages().toStdString();
  EXPECT_EQ(p->nTriedaG, 403);
  QStringList a;
  TSYS_DataSet& q = p->Hlavicka;
  for (q.First(); !q.Eof(); q.Next())
    a << QStringList{q.FieldByName(S("datum_zac")).DisplayText(), q.FieldByName(S("ucet_text")).DisplayText(),
                     q.FieldByName(S("miesto_rok")).DisplayText(), q.FieldByName(S("km_spolu")).DisplayText(),
                     q.FieldByName(S("upravene_spolu")).DisplayText()}
             .join(u'|');
  EXPECT_EQ(a, QStringList({S("02.03.2026|Rokovanie s dodávateľom|Bratislava|92,0|31,43"),
                            S("10.03.2026|Rokovanie s dodávateľom|Bratislava|184,0|71,16")}));
}
