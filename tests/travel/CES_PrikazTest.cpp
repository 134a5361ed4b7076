#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"
#include "travel/CES_PrikazForm.h"
#include "travel/CES_PrikazZaznam.h"
#include "travel/CestyKlient.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <tuple>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return *Currency::Parse(QLatin1StringView(s)); }
const QDate d10(2025, 3, 10);

// Order n shown in f, a new leg started by the user's Ctrl+N.
testing::AssertionResult NovaNoha(TCestyKlient& k, TCES_PrikazForm& f, int n) {
  if (!f.FRetrieve(n))
    return testing::AssertionFailure() << k.t.Messages().toStdString();
  f.resize(1250, 760);
  if (!TKlavesnica::Zobraz(f))
    return testing::AssertionFailure() << "not shown";
  TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
  if (f.Polozka.State() != TDataSetState::Insert)
    return testing::AssertionFailure() << k.t.Messages().toStdString();
  return testing::AssertionSuccess();
}

} // namespace

// The meal allowance of a trip counts each calendar day by its own minutes in the
// bands under 300, 300 to 720, 721 to 1080 and over 1080, and adds the days.
TEST(CES_Prikaz, AllowanceByCalendarDay) {
  const Currency aSadzby[4] = {C("1.00"), C("8.30"), C("12.30"), C("18.40")};
  struct TPripad {
    QDate dDo;
    const char *sOdchod, *sPrichod, *sStravne;
  };
  const TPripad aPripady[] = {
      {d10, "0600", "1059", "1.00"},  // 299 minutes
      {d10, "0600", "1100", "8.30"},  // 300
      {d10, "0600", "1800", "8.30"},  // 720
      {d10, "0600", "1801", "12.30"}, // 721
      {d10, "0500", "2300", "12.30"}, // 1080
      {d10, "0500", "2301", "18.40"}, // 1081
      {d10, "0730", "1630", "8.30"},  // 540
      // 960 minutes on the first day, 600 on the second
      {d10.addDays(1), "0800", "1000", "20.60"},
      // a whole day between: 720, 1440 and 300 minutes
      {d10.addDays(2), "1200", "0500", "35.00"},
      // no minute of the last day
      {d10.addDays(1), "1800", "0000", "8.30"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sPrichod);
    EXPECT_EQ(TCES_PrikazZaznam::Stravne(d10, S(p.sOdchod), p.dDo, S(p.sPrichod), aSadzby), C(p.sStravne));
  }
}

// The trip of the example typed as a user types it, each editor left by Tab or by
// Enter: Nitra to Bratislava leaving at 07:30 proposes the arrival 08:49 at 70 km/h;
// the way back 15:10 to 16:30 finishes the trip, 540 minutes with the allowance 8.30;
// each leg costs 31.43, the way back 39.73 in all; the order lists 184.0 km and 71.16.
TEST(CES_PrikazForm, TripTypedWithTabOrWithEnterAlike) {
  const QString sCesta = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TCestyKlient k;
    TCES_PrikazForm f;
    ASSERT_TRUE(f.FReset(k.nZlozka)) << k.t.Messages().toStdString();
    f.resize(1250, 760);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    EXPECT_EQ(f.Hlavicka.FieldByName(S("vozidlo")).AsInteger(), k.nVozidlo);
    TKlavesnica::Napis(f.DBUcel_cesty_refer, S("1"), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(S("ucet_text")).AsString(), S("Rokovanie s dodávateľom"));

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << k.t.Messages().toStdString();
    EXPECT_FALSE(f.chkUkoncenie->isEnabled());
    TKlavesnica::Napis(f.DBKod_cesty_refer, S("1"), odchod);
    EXPECT_EQ(f.Polozka.FieldByName(S("prichod")).AsString(), S("Bratislava"));
    EXPECT_FALSE(f.chkUkoncenie->isChecked());
    TKlavesnica::Napis(f.DBDatum, S("10.3.2025"), odchod);
    TKlavesnica::Napis(f.DBCas_o, S("0730"), odchod);
    EXPECT_EQ(f.Polozka.FieldByName(S("cas_p")).AsString(), S("0849"));
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse) << k.t.Messages().toStdString();
    EXPECT_EQ(k.t.Messages(), S("Pracovná cesta ešte nie je ukončená !"));

    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << k.t.Messages().toStdString();
    EXPECT_TRUE(f.chkUkoncenie->isEnabled());
    TKlavesnica::Napis(f.DBKod_cesty_refer, S("2"), odchod);
    EXPECT_TRUE(f.chkUkoncenie->isChecked());
    EXPECT_FALSE(f.DBPraca_zac->isEnabled());
    EXPECT_EQ(f.Polozka.FieldByName(S("datum")).AsDate(), d10);
    TKlavesnica::Napis(f.DBCas_o, S("1510"), odchod);
    TKlavesnica::Napis(f.DBCas_p, S("1630"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse) << k.t.Messages().toStdString();
    EXPECT_EQ(f.lblNajazdene->text() + S("|") + f.lblSadzba->text(), S("0,0|0,3416"));
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-cestovny-prikaz.png"))));

    // A finished trip takes no new leg.
    k.t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(f.Polozka.State(), TDataSetState::Insert);
    EXPECT_EQ(k.t.Messages(), S("Pracovná cesta bola ukončená!"));

    const int n = f.nCislo_subjektu;
    sVysledok = k.Riadky(n).join(S(" / ")) + S(" # ") + k.Hlavicka(n) + S(" # ") +
                k.Owner(S("SELECT sum(km)::numeric(10,1) || '|' || sum(upravene)::numeric(10,2) "
                          "FROM ksz.ces_cesty_polozka WHERE cislo_subjektu = :n"),
                        {{S("n"), n}})
                    .toString();
  });
  EXPECT_EQ(sCesta, S("10.03.2025 Nitra>Bratislava 0730-0849 92.0 31.43 0.00 0.00 31.43 31.43 / "
                      "10.03.2025 Bratislava>Nitra 1510-1630 92.0 31.43 8.30 0.00 39.73 39.73 # "
                      "10.03.2025|Bratislava|Rokovanie s dodávateľom # 184.0|71.16"));
}

// What a new leg is refused for, in the order it is checked, and that a refused leg
// leaves the order as it was: a departure before the last arrival passes on a later
// day only.
TEST(CES_Prikaz, BadLegsAreRefused) {
  TCestyKlient k;
  const int n = k.Pridaj(0, {k.nNitraBa, d10, S("0730"), S("0900")});
  ASSERT_GT(n, 0) << k.t.Messages().toStdString();
  const QStringList aPred = k.Riadky(n);
  struct TPripad {
    int nCesta;
    QDate dDatum;
    const char *sOdchod, *sPrichod, *sSprava;
  };
  const QString sOdchodZly = S("Čas odchodu: hodiny musia byť v intervale < 0-23 >,\rminúty < 0-59 > a čas nesmie "
                               "byť rovný nule !");
  const QString sPrichodZly = S("Čas príchodu: hodiny musia byť v intervale < 0-23 >,\rminúty < 0-59 > a čas nesmie "
                                "byť rovný nule !");
  const TPripad aPripady[] = {
      {0, d10, "1000", "1100", "Kód cesty je povinný údaj !"},
      {k.nBaNitra, QDate(), "1000", "1100", "Dátum zahájenia cesty je povinný údaj !"},
      {k.nBaNitra, d10.addDays(-1), "1000", "1100", "Dátum nemôže byť menší ako na predchádzajúcom riadku !"},
      {k.nBaNitra, d10, "2460", "1100", nullptr},
      {k.nBaNitra, d10, "0000", "1100", nullptr},
      {k.nBaNitra, d10, "0859", "1100", "Čas odchodu nemôže byť menší, ako čas príchodu\rna predchádzajúcom riadku !"},
      {k.nBaNitra, d10, "1000", "2460", ""},
      {k.nBaNitra, d10, "1000", "0000", ""},
      {k.nBaNitra, d10, "1000", "0959", "Čas príchodu nemôže byť menší, ako čas odchodu !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(std::string(p.sOdchod) + "-" + p.sPrichod);
    k.t.prompter.aMessages.clear();
    EXPECT_EQ(k.Pridaj(n, {p.nCesta, p.dDatum, S(p.sOdchod), S(p.sPrichod)}), 0);
    const QString sSprava = !p.sSprava ? sOdchodZly : *p.sSprava ? S(p.sSprava) : sPrichodZly;
    EXPECT_TRUE(k.t.MessageTexts().startsWith(sSprava)) << k.t.Messages().toStdString();
    EXPECT_EQ(k.Riadky(n), aPred);
  }
  // The same departure on the next day is no refusal.
  k.t.prompter.aMessages.clear();
  EXPECT_EQ(k.Pridaj(n, {k.nBaNitra, d10.addDays(1), S("0859"), S("1000")}), n) << k.t.Messages().toStdString();
}

// A finished trip takes no new leg, and only its last leg may go; after the last leg
// went, the trip takes a leg again.
TEST(CES_Prikaz, LegRules) {
  TCestyKlient k;
  const int n = k.Pridaj(0, {k.nNitraBa, d10, S("0730"), S("0900")});
  ASSERT_GT(k.Pridaj(n, {k.nBaNitra, d10, S("1510"), S("1630")}), 0) << k.t.Messages().toStdString();
  k.t.prompter.aMessages.clear();
  EXPECT_EQ(k.Pridaj(n, {k.nNitraBa, d10, S("1700"), S("1800")}), 0);
  EXPECT_EQ(k.t.Messages(), S("Pracovná cesta bola ukončená!"));

  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  auto& z = static_cast<TCES_PrikazZaznam&>(*p);
  ASSERT_TRUE(z.FRetrieve(n));
  z.Polozka.First();
  k.t.prompter.aMessages.clear();
  EXPECT_FALSE(z.FDeletePolozka(true));
  EXPECT_EQ(k.t.Messages(), S("Vymazávanie je povolené len od posledného riadku!"));
  EXPECT_EQ(k.Riadky(n).size(), 2);
  z.Polozka.Last();
  ASSERT_TRUE(z.FDeletePolozka(true)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Riadky(n).size(), 1);
  EXPECT_EQ(k.Pridaj(n, {k.nBaNitra, d10, S("1510"), S("1630")}), n) << k.t.Messages().toStdString();
}

// The places of negotiation are the arrival places other than the base in the order
// of the legs, cut to whole places within 100 characters; the start is the first
// leg's date. An order without a leg warns, keeps no places and starts on the
// working date.
TEST(CES_Prikaz, PlacesOfNegotiation) {
  TCestyKlient k;
  const QString sDlhe = QString(40, QLatin1Char('A'));
  const int nDlha = k.Trasa(S("10"), S("Bratislava"), sDlhe, "10");
  const int nDlha2 = k.Trasa(S("11"), sDlhe, S("B") + QString(39, QLatin1Char('b')), "10");
  const int nTretia = k.Trasa(S("12"), S("B") + QString(39, QLatin1Char('b')), S("Trnava"), "10");
  ASSERT_GT(nTretia, 0) << k.t.Messages().toStdString();
  const int n = k.Pridaj(0, {k.nNitraBa, d10, S("0600"), S("0700")});
  int nDen = 0;
  for (int nCesta : {nDlha, nDlha2, nTretia})
    ASSERT_EQ(k.Pridaj(n, {nCesta, d10.addDays(++nDen), S("0800"), S("0900")}), n) << k.t.Messages().toStdString();
  // "Bratislava, A×40, Bb…b, Trnava" is 102 characters: Trnava goes.
  EXPECT_EQ(k.Hlavicka(n), S("10.03.2025|Bratislava, ") + sDlhe + S(", B") + QString(39, QLatin1Char('b')) +
                               S("|Rokovanie s dodávateľom"));

  SYS_Global->SetCurDate(QDate(2026, 4, 15));
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  ASSERT_TRUE(p->FReset(k.nZlozka));
  p->Pole("ucet_text").SetAsString(S("Bez ciest"));
  k.t.prompter.aMessages.clear();
  ASSERT_TRUE(p->FUpdate(true)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.t.Messages(), S("Pracovná cesta ešte nie je ukončená !"));
  EXPECT_EQ(k.Hlavicka(p->nCislo_subjektu), S("15.04.2026||Bez ciest"));

  ASSERT_TRUE(p->FReset(k.nZlozka));
  k.t.prompter.aMessages.clear();
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(k.t.Messages(), S("Účel cesty je povinný údaj !"));
}

// The arrival is proposed from the departure, the distance and the speed, rounded
// to the minute with 60 minutes carried into the hour; a leg that would pass
// midnight gets none; an arrival typed is kept.
TEST(CES_Prikaz, ArrivalProposal) {
  TCestyKlient k;
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TCES_PrikazZaznam::nTrieda);
  auto& z = static_cast<TCES_PrikazZaznam&>(*p);
  ASSERT_TRUE(z.FReset(k.nZlozka));
  ASSERT_TRUE(z.FResetPolozka());
  struct TPripad {
    const char *sRychlost, *sKm, *sOdchod, *sPrichod, *sNavrh;
  };
  for (const TPripad& c : {TPripad{"60", "150", "8", "", "0800|1030"}, TPripad{"70", "92", "0730", "", "0730|0849"},
                           // 59.5 minutes
                           TPripad{"60", "59.5", "0900", "", "0900|1000"},
                           TPripad{"60", "120", "2300", "", "2300|"}, TPripad{"60", "60", "0800", "1200", "0800|1200"}}) {
    SCOPED_TRACE(c.sNavrh);
    z.nRychlost = C(c.sRychlost);
    z.PoleRiadku("km").SetAsCurrency(C(c.sKm));
    z.PoleRiadku("cas_o").SetAsString(S(c.sOdchod));
    z.PoleRiadku("cas_p").SetAsString(S(c.sPrichod));
    z.NormalizujCasy();
    EXPECT_EQ(z.PoleRiadku("cas_o").AsString().trimmed() + S("|") + z.PoleRiadku("cas_p").AsString().trimmed(),
              S(c.sNavrh));
  }
}

// Finishing a trip in Trenčín, where no route leads back to Nitra: the question;
// Yes takes the kilometres of Nitra -> Trenčín when that route exists, else asks for
// them until a number above 0 comes, and the new route is on the leg; No and a
// cancelled box untick the finishing and leave no route.
TEST(CES_PrikazForm, FinishingWithoutTheWayBack) {
  struct TPripad {
    const char* sNazov;
    bool bOpacna;
    TAnswer nOdpoved;
    QList<std::optional<QString>> aVstupy;
    const char* sVysledok; // the leg's route and km, and the routes to Nitra
  };
  const TPripad aPripady[] = {
      {"the opposite route", true, TAnswer::Yes, {}, "ticked|Trenčín>Nitra|120.0|Trenčín>Nitra 120.0000"},
      {"typed", false, TAnswer::Yes, {S("abc"), S("0"), S("45")}, "ticked|Trenčín>Nitra|45.0|Trenčín>Nitra 45.0000"},
      {"cancelled", false, TAnswer::Yes, {std::nullopt}, "unticked|>|0.0|"},
      {"no", true, TAnswer::No, {}, "unticked|>|0.0|"},
  };
  for (const TPripad& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TCestyKlient k;
    const int nBaTn = k.Trasa(S("5"), S("Bratislava"), S("Trenčín"), "130");
    if (c.bOpacna) {
      ASSERT_GT(k.Trasa(S("6"), S("Nitra"), S("Trenčín"), "120"), 0);
    }
    const int n = k.Pridaj(0, {k.nNitraBa, d10, S("0600"), S("0800")});
    ASSERT_EQ(k.Pridaj(n, {nBaTn, d10, S("0900"), S("1100")}), n) << k.t.Messages().toStdString();

    TCES_PrikazForm f;
    ASSERT_TRUE(NovaNoha(k, f, n));
    k.t.prompter.Expect(S("Cesta \"Trenčín\" -> \"Nitra\" neexistuje! Vytvorit?"), c.nOdpoved);
    k.t.prompter.aInputs = c.aVstupy;
    f.chkUkoncenie->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.chkUkoncenie, Qt::Key_Space);
    EXPECT_EQ(k.t.prompter.aQuestions.size(), 1);
    EXPECT_TRUE(k.t.prompter.aInputs.isEmpty());
    if (!c.aVstupy.isEmpty()) {
      EXPECT_EQ(k.t.prompter.aInputQuestions.constFirst(),
                S("Zadajte vzdialenosť|Vzdialenosť cesty \"Trenčín\" -> \"Nitra\":|0"));
    }
    const QString sVysledok =
        S(f.chkUkoncenie->isChecked() ? "ticked|" : "unticked|") + f.Polozka.FieldByName(S("odchod")).AsString() +
        S(">") + f.Polozka.FieldByName(S("prichod")).AsString() + S("|") +
        FormatCurr(S("0.0"), f.Polozka.FieldByName(S("km")).AsCurrency()).replace(QLatin1Char(','), QLatin1Char('.')) +
        S("|") +
        k.Owner(S("SELECT string_agg(odchod || '>' || prichod || ' ' || km, ',') FROM ksz.ces_vzdialenosti "
                  "WHERE prichod = 'Nitra' AND odchod <> 'Bratislava'"))
            .toString();
    EXPECT_EQ(sVysledok, S(c.sVysledok));
    EXPECT_EQ(f.Polozka.FieldByName(S("kod_cesty")).AsInteger() > 0, f.chkUkoncenie->isChecked());
  }
}

// Lodging only after a day change: a leg on the day of the last saved leg gets none
// (its edit closed when the date is left), a leg on a later day keeps it. The route
// pick offers the routes from where the trip now is, the place bound as a value.
TEST(CES_PrikazForm, LodgingAndTheRoutePick) {
  TCestyKlient k;
  const int n = k.Pridaj(0, {k.nNitraBa, d10, S("0730"), S("0900")});
  TCES_PrikazForm f;
  ASSERT_TRUE(NovaNoha(k, f, n));
  ASSERT_TRUE(f.BeforeCiselnik(S("kod_cesty")));
  EXPECT_TRUE(f.GetFilterCiselnik().contains(S(":ces_miesto"))) << f.GetFilterCiselnik().toStdString();
  EXPECT_EQ(f.GetFilterParams().Value(S("ces_miesto")).toString(), S("Bratislava"));

  for (const auto& [dDatum, bNocl, sNocl] : {std::tuple{d10, false, "0.00"}, std::tuple{d10.addDays(1), true, "25.00"}}) {
    SCOPED_TRACE(sNocl);
    TKlavesnica::Napis(f.DBDatum, dDatum.toString(S("d.M.yyyy")), TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(f.DBNoclazne->isEnabled(), bNocl);
    f.Polozka.FieldByName(S("noclazne")).SetAsCurrency(Currency(25));
    f.Polozka.FieldByName(S("km")).SetAsCurrency(Currency(92));
    f.Polozka.FieldByName(S("cas_o")).SetAsString(S("1000"));
    f.Polozka.FieldByName(S("cas_p")).SetAsString(S("1100"));
    ASSERT_TRUE(f.Prikaz().VypocetCestovneho()) << k.t.Messages().toStdString();
    EXPECT_EQ(f.Polozka.FieldByName(S("noclazne")).AsCurrency().RoundHalfUp(2), C(sNocl));
  }
}
