#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "travel/CES_VozidloForm.h"
#include "travel/CES_VozidloZaznam.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <tuple>
#include <gtest/gtest.h>

namespace {

using TPolia = QList<std::pair<QString, QVariant>>;

QString S(const char* s) { return QString::fromUtf8(s); }
QVariant C(const char* s) { return CurrVar(*Currency::Parse(QLatin1StringView(s))); }

// What a valid vehicle needs, with aPolia over it.
TPolia Vozidlo(const TPolia& aPolia = {}) {
  TPolia a{{S("refer"), S("3")},          {S("nazov"), S("BA123XY")},   {S("typ_vozidla"), S("Škoda Octavia")},
           {S("kod_auta"), S("AUS")},     {S("meno"), S("Novák Peter")}, {S("bydlisko"), S("Nitra, Hlavná 1")},
           {S("odchod"), S("Nitra")},     {S("tempo"), C("70")},         {S("spotreba"), C("5.8")},
           {S("cena"), C("1.579")},       {S("st1"), C("0")},            {S("st2"), C("8.30")},
           {S("st3"), C("12.30")},        {S("st4"), C("18.40")}};
  for (const auto& p : aPolia) {
    auto it = std::find_if(a.begin(), a.end(), [&](const auto& q) { return q.first == p.first; });
    if (it == a.end())
      a << p;
    else
      it->second = p.second;
  }
  return a;
}

struct TKlient {
  TClientSession t;
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // The vehicle's folder as "name|mask|class|unique|not offered|module,type".
  QString Zlozka(int nVozidlo) {
    return Owner(S("SELECT concat_ws('|', z.nazov, z.maska, z.trieda, z.jednoznacna_referencia, z.neponukat, "
                   "(SELECT string_agg(s.modul || ',' || s.typ, ';') FROM ksz.strom s WHERE s.zlozka = z.cislo_zlozky)) "
                   "FROM ksz.ces_vozidlo v JOIN ksz.zlozky z ON z.cislo_zlozky = v.zlozka_ces "
                   "WHERE v.cislo_subjektu = :c"),
                 {{S("c"), nVozidlo}})
        .toString();
  }
  QString Stlpec(const char* sTabulka, int nCislo, const char* sStlpec) {
    return Owner(S("SELECT %1::text FROM %2 WHERE cislo_subjektu = :c").arg(S(sStlpec), S(sTabulka)),
                 {{S("c"), nCislo}})
        .toString();
  }
  int Trasa(const char* sRefer, const char* sOdkial, const char* sKam, const char* sKm) {
    return t.NovyZaznam(400, 404, {{S("refer"), S(sRefer)}, {S("odchod"), S(sOdkial)}, {S("prichod"), S(sKam)},
                                   {S("km"), C(sKm)}});
  }
};

} // namespace

// The rate per kilometre: the fuel cost of a kilometre, with the flat rate of an
// "AUV", cut to five decimals and then rounded half away from zero to four.
TEST(CES_Vozidlo, RatePerKilometre) {
  struct TPripad {
    const char *sSpotreba, *sCena, *sPausal, *sSadzba;
  };
  for (const TPripad& k : {TPripad{"5.8", "1.579", "0", "0.0916"}, TPripad{"5.8", "1.579", "0.25", "0.3416"},
                           TPripad{"6.5", "1.659", "0", "0.1078"}, TPripad{"6.5", "1.659", "0.183", "0.2908"},
                           // 0.10875: the half at the fifth decimal goes up
                           TPripad{"7.25", "1.5", "0", "0.1088"},
                           // 0.123455: cut to 0.12345, whose half goes up
                           TPripad{"12.3455", "1", "0", "0.1235"}, TPripad{"0", "1.5", "0", "0.0000"}}) {
    SCOPED_TRACE(k.sSpotreba);
    EXPECT_EQ(TCES_VozidloZaznam::SadzbaNaKm(*Currency::Parse(QLatin1StringView(k.sSpotreba)),
                                             *Currency::Parse(QLatin1StringView(k.sCena)),
                                             *Currency::Parse(QLatin1StringView(k.sPausal)))
                  .ToNumeric(),
              S(k.sSadzba));
  }
}

// A vehicle saved as "3", "BA123XY" owns the folder "BA123XY (3)" in the travel
// orders' menu, numbered on its own; a new registration renames it with the
// vehicle's "not offered" flag; while the folder holds an order the vehicle is not
// deleted, afterwards it goes with its folder.
TEST(CES_Vozidlo, OwnsItsFolder) {
  TKlient k;
  const int nVozidlo = k.t.NovyZaznam(401, 405, Vozidlo());
  ASSERT_GT(nVozidlo, 0) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Zlozka(nVozidlo), S("BA123XY (3)|#####|403|A|N|14,1"));
  EXPECT_EQ(k.Stlpec("ksz.ces_vozidlo", nVozidlo, "cena_km"), S("0.0916"));
  const int nZlozka = k.Stlpec("ksz.ces_vozidlo", nVozidlo, "zlozka_ces").toInt();
  EXPECT_GT(nZlozka, 10000);

  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(401, p));
  ASSERT_TRUE(p->FRetrieve(nVozidlo));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(S("nazov")).SetAsString(S("NR555AB"));
  p->Hlavicka.FieldByName(S("neponukat")).SetAsString(S("A"));
  ASSERT_TRUE(p->FUpdate(true)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Zlozka(nVozidlo), S("NR555AB (3)|#####|403|A|A|14,1"));

  k.t.owner.Exec(S("INSERT INTO ksz.subjekty (zlozka, refer, nazov, ts) VALUES (:z, '00001', '', 1)"), {{S("z"), nZlozka}});
  k.t.prompter.aMessages.clear();
  EXPECT_FALSE(DeleteSubjekt(nVozidlo));
  EXPECT_TRUE(k.t.Messages().contains(S("Zložka \"NR555AB (3)\" už obsahuje záznamy, vymazanie nie je povolené !")))
      << k.t.Messages().toStdString();
  EXPECT_EQ(k.Stlpec("ksz.ces_vozidlo", nVozidlo, "zlozka_ces").toInt(), nZlozka);

  k.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = :z"), {{S("z"), nZlozka}});
  ASSERT_TRUE(DeleteSubjekt(nVozidlo)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Owner(S("SELECT (SELECT count(*) FROM ksz.zlozky WHERE cislo_zlozky = :z) + "
                      "(SELECT count(*) FROM ksz.strom WHERE zlozka = :z) + (SELECT count(*) FROM ksz.ces_vozidlo)"),
                    {{S("z"), nZlozka}})
                .toInt(),
            0);
}

// One default vehicle: marking a second one clears the mark of the first on save.
TEST(CES_Vozidlo, OneDefaultVehicle) {
  TKlient k;
  const int n1 = k.t.NovyZaznam(401, 405, Vozidlo({{S("preddef"), S("A")}}));
  const int n2 = k.t.NovyZaznam(401, 405, Vozidlo({{S("refer"), S("4")}, {S("nazov"), S("NR1")}}));
  ASSERT_GT(n2, 0) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Stlpec("ksz.ces_vozidlo", n1, "preddef") + k.Stlpec("ksz.ces_vozidlo", n2, "preddef"), S("AN"));
  const int n3 = k.t.NovyZaznam(401, 405, Vozidlo({{S("refer"), S("5")}, {S("nazov"), S("NR2")}, {S("preddef"), S("A")}}));
  ASSERT_GT(n3, 0) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Stlpec("ksz.ces_vozidlo", n1, "preddef") + k.Stlpec("ksz.ces_vozidlo", n2, "preddef") +
                k.Stlpec("ksz.ces_vozidlo", n3, "preddef"),
            S("NNA"));
}

// The vehicle's checks in their order, no blank before the mark; a refused vehicle
// leaves neither a row nor a folder behind. An "AUS" keeps no flat rate.
TEST(CES_Vozidlo, ChecksInOrder) {
  TKlient k;
  struct TPripad {
    TPolia aPolia;
    const char* sSprava;
  };
  const TPripad aPripady[] = {
      {{{S("refer"), S(" ")}, {S("nazov"), S("")}}, "Poradové číslo vozidla je povinný údaj!"},
      {{{S("nazov"), S("")}, {S("typ_vozidla"), S("")}}, "Evidenčné číslo vozidla je povinný údaj!"},
      {{{S("typ_vozidla"), S("")}, {S("kod_auta"), S("AUV")}}, "Typ vozidla je povinný údaj!"},
      {{{S("kod_auta"), S("AUV")}, {S("pausal"), C("0")}, {S("meno"), S("")}},
       "V prípade AUV paušál na 1km je povinný údaj!"},
      {{{S("meno"), S("")}, {S("bydlisko"), S("")}}, "Priezvisko a meno vodiča je povinný údaj!"},
      {{{S("bydlisko"), S("")}, {S("odchod"), S("")}}, "Bydlisko vodiča je povinný údaj!"},
      {{{S("odchod"), S(" ")}}, "Stanovište vozidla je povinný údaj!"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sSprava);
    k.t.prompter.aMessages.clear();
    EXPECT_EQ(k.t.NovyZaznam(401, 405, Vozidlo(p.aPolia)), 0);
    EXPECT_EQ(k.t.Messages(), S(p.sSprava));
    EXPECT_EQ(k.Owner(S("SELECT (SELECT count(*) FROM ksz.ces_vozidlo) + "
                        "(SELECT count(*) FROM ksz.zlozky WHERE cislo_zlozky > 10000)"))
                  .toInt(),
              0);
  }
  const int nAUS = k.t.NovyZaznam(401, 405, Vozidlo({{S("pausal"), C("0.25")}}));
  ASSERT_GT(nAUS, 0) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Stlpec("ksz.ces_vozidlo", nAUS, "pausal") + S("|") + k.Stlpec("ksz.ces_vozidlo", nAUS, "cena_km"),
            S("0.0000|0.0916"));
}

// The vehicle form typed as a user types it, each editor left by Tab or by Enter: a
// new vehicle is an "AUV" whose rate follows the consumption, the price and the flat
// rate as they are left; choosing "AUS" closes the flat rate and takes it away.
TEST(CES_VozidloForm, RateFollowsWhatIsTyped) {
  const QString sVozidlo = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TKlient k;
    TCES_VozidloForm f;
    ASSERT_TRUE(f.FReset(405)) << k.t.Messages().toStdString();
    f.resize(900, 500);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    auto* pDruh = qobject_cast<QComboBox*>(f.DBKod_auta);
    ASSERT_TRUE(pDruh);
    EXPECT_EQ(pDruh->currentText(), S("AUV"));
    TKlavesnica::Napis(f.DBSpotreba, S("5,8"), odchod);
    TKlavesnica::Napis(f.DBCena, S("1,579"), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(S("cena_km")).AsCurrency().ToNumeric(), S("0.0916"));
    TKlavesnica::Napis(f.DBPausal, S("0,25"), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName(S("cena_km")).AsCurrency().ToNumeric(), S("0.3416"));
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-vozidlo.png"))));
    pDruh->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pDruh, Qt::Key_Up); // "AUS" comes before "AUV"
    EXPECT_TRUE(f.DBPausal->isReadOnly());
    sVysledok = f.Hlavicka.FieldByName(S("kod_auta")).AsString() + S("|") +
                f.Hlavicka.FieldByName(S("pausal")).AsCurrency().ToNumeric() + S("|") +
                f.Hlavicka.FieldByName(S("cena_km")).AsCurrency().ToNumeric();
  });
  EXPECT_EQ(sVozidlo, S("AUS|0.0000|0.0916"));
}

// A changed distance of route A to B passes to B to A and says so; a new route A to
// B leaves B to A as it is; a route of 0 km is refused.
TEST(CES_Vzdialenosti, TheWayBackTakesChangedKilometres) {
  TKlient k;
  const int nTam = k.Trasa("1", "Nitra", "Bratislava", "92");
  const int nSpat = k.Trasa("2", "bratislava ", "Nitra", "90");
  ASSERT_GT(nSpat, 0) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Stlpec("ksz.ces_vzdialenosti", nTam, "km"), S("92.0000"));
  const int nIna = k.Trasa("3", "Nitra", "Bratislava", "95");
  ASSERT_GT(nIna, 0);
  EXPECT_EQ(k.Stlpec("ksz.ces_vzdialenosti", nSpat, "km"), S("90.0000"));

  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(400, p));
  ASSERT_TRUE(p->FRetrieve(nTam));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(S("km")).SetAsCurrency(*Currency::Parse(QLatin1StringView("93.5")));
  k.t.prompter.aMessages.clear();
  ASSERT_TRUE(p->FUpdate(true)) << k.t.Messages().toStdString();
  EXPECT_EQ(k.t.Messages(), S("Vzdialenosť bola zmenená aj pre spätnú cestu !"));
  EXPECT_EQ(k.Stlpec("ksz.ces_vzdialenosti", nSpat, "km") + S("|") + k.Stlpec("ksz.ces_vzdialenosti", nIna, "km"),
            S("93.5000|95.0000"));

  struct TPripad {
    const char *sRefer, *sOdkial, *sKam, *sKm, *sSprava;
  };
  for (const TPripad& c : {TPripad{" ", "A", "B", "1", "Kód cesty je povinný údaj!"},
                           TPripad{"9", "", "B", "0", "Miesto odchodu je povinný údaj!"},
                           TPripad{"9", "A", " ", "0", "Miesto príchodu je povinný údaj!"},
                           TPripad{"9", "A", "B", "0", "Vzdialenosť v km je povinný údaj!"}}) {
    k.t.prompter.aMessages.clear();
    EXPECT_EQ(k.Trasa(c.sRefer, c.sOdkial, c.sKam, c.sKm), 0);
    EXPECT_EQ(k.t.Messages(), S(c.sSprava));
  }
  EXPECT_EQ(k.Owner(S("SELECT count(*) FROM ksz.ces_vzdialenosti")).toInt(), 3);
}

// A purpose needs its number and its short description.
TEST(CES_Ucely, NumberAndNameAreRequired) {
  TKlient k;
  struct TPripad {
    const char *sRefer, *sNazov, *sSprava;
  };
  for (const TPripad& c : {TPripad{"", "", "Číslo je povinný údaj!"}, TPripad{"1", " ", "Názov je povinný údaj!"}}) {
    k.t.prompter.aMessages.clear();
    EXPECT_EQ(k.t.NovyZaznam(402, 402, {{S("refer"), S(c.sRefer)}, {S("nazov"), S(c.sNazov)}}), 0);
    EXPECT_EQ(k.t.Messages(), S(c.sSprava));
  }
  const int n = k.t.NovyZaznam(402, 402, {{S("refer"), S("1")}, {S("nazov"), S("Servis")},
                                          {S("plny_nazov"), S("Servis u zákazníka")}});
  ASSERT_GT(n, 0) << k.t.Messages().toStdString();
  EXPECT_EQ(k.Stlpec("ksz.ces_ucel", n, "plny_nazov"), S("Servis u zákazníka"));
}

// The imports of routes and purposes from the older program are not supported: each
// says so as a failure and changes nothing.
TEST(CES_Zoznamy, ImportsAreRefused) {
  TKlient k;
  ASSERT_GT(k.Trasa("1", "Nitra", "Bratislava", "92"), 0) << k.t.Messages().toStdString();
  const QString sPred = k.Owner(S("SELECT count(*) || '|' || max(km) FROM ksz.ces_vzdialenosti")).toString();
  for (const auto& [nTrieda, nFunkcia, nZlozka] : {std::tuple{400, 105, 404}, std::tuple{402, 106, 402}}) {
    SCOPED_TRACE(nFunkcia);
    std::unique_ptr<TSYS_PrehladGridForm> p;
    ASSERT_TRUE(CreateFunkcia(nTrieda, nFunkcia, p, nZlozka)) << k.t.Messages().toStdString();
    k.t.prompter.aMessages.clear();
    EXPECT_FALSE(p->FRun());
    EXPECT_EQ(k.t.Messages(), S("Tento import nie je podporovaný !"));
    FreeFunkcia(p);
  }
  EXPECT_EQ(k.Owner(S("SELECT count(*) || '|' || max(km) FROM ksz.ces_vzdialenosti")).toString(), sPred);
  EXPECT_EQ(k.Owner(S("SELECT count(*) FROM ksz.ces_ucel")).toInt(), 0);
}
