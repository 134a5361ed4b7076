#include "payroll/employees/MZD_HlavnaZmluva.h"
#include "payroll/employees/MZD_MzdoveUdajeForm.h"
#include "payroll/employees/MZD_MzdoveUdajeZaznam.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A firm in payroll month nMesiac of 2026 whose minimum wages are 915.00 a month
// and 5.2590 an hour, with one employee: his main employment contract 1 (kind
// sDruh, since 2020, open) and its wage-data line (pay computed, 20 days of
// vacation, 2 left from last year, 5 drawn), the contract results of January to
// June (a vacation balance of 10 days each) and one of December 2025, and his
// sick-leave records of May and June.
struct TSvet {
  explicit TSvet(int nMesiac, const char* sDruh = "001") : m(t, nMesiac) {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET min_mzda = 915, min_hod_mzda = 5.259 WHERE rok = 2026"));
    z = m.Zamestnanec(S("NOVAK"));
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET sposob_vypl = (SELECT cislo_subjektu FROM ksz.subjekty "
                   "WHERE zlozka = 917 AND refer = '001'), vypl_miesto = (SELECT cislo_subjektu FROM ksz.subjekty "
                   "WHERE zlozka = 919 AND refer = '001'), pobera_dochodok = 'N', narok_dochodok = 'N'"));
    m.Zmluva(z, 1, S(sDruh), QDate(2020, 1, 1));
    m.MzdoveUdaje(z, 1, S("A"), Currency(1200));
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET narok = 20, vlanajsia = 2, cerpanie = 5, preplatena = 0, "
                   "kratenie = 0, zostatok = 17, tarif_n = 17.052, tarif_v = 37.5145"));
    EXPECT_TRUE(TMZD_HlavnaZmluva::NastavHlavnuZmluvu(z.nZmluvy)) << t.Messages().toStdString();
    for (int n = 1; n <= 6; ++n)
      m.Vysledok(z, 2026, n, 1, S(sDruh), Currency(40), {}, {}, {});
    m.Vysledok(z, 2025, 12, 1, S(sDruh), Currency(40), {}, {}, {});
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET z_dov = 10"));
    for (int n : {5, 6})
      t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac, tarif_n, tarif_v) "
                     "VALUES (:d, :p, 1, :m, 0, 0)"),
                   {{S("d"), m.Register(909, 2026, S("DPN"))}, {S("p"), z.nPracovnik}, {S("m"), n}});
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  }
  // The year's vacation record of contract 1, drawn nM1 days in January.
  int Dovolenka(const Currency& nNarok, const Currency& nM1) {
    const int n = m.Register(910, 2026, S("D"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, vlanajsia, m1) "
                   "VALUES (:d, :p, 1, :narok, 2, :m1)"),
                 {{S("d"), n}, {S("p"), z.nPracovnik}, {S("narok"), CurrVar(nNarok)}, {S("m1"), CurrVar(nM1)}});
    return n;
  }
  // The wage data loaded, the line of contract nZmluva edited with aPolia and saved.
  bool Uloz(int nZmluva, const QList<std::pair<const char*, QVariant>>& aPolia) {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(922);
    auto& d = static_cast<TMZD_MzdoveUdajeZaznam&>(*p);
    if (!d.FRetrieve(z.nMzdoveUdaje))
      return false;
    for (d.Polozka.First(); !d.Polozka.Eof() && d.PoleRiadku("zmluva").AsInteger() != nZmluva;)
      d.Polozka.Next();
    EXPECT_FALSE(d.Polozka.Eof()) << nZmluva;
    d.Polozka.Edit();
    for (const auto& [s, v] : aPolia)
      d.PoleRiadku(s).SetValue(v);
    return d.FUpdate(true);
  }
  QString Text(const QString& sSql) { return t.owner.Value(sSql, {{S("p"), z.nPracovnik}}).toString(); }
  // The vacation balances of the contract results, month by month (2025's first).
  QString Zostatky() {
    return Text(S("SELECT string_agg(s.rok || '/' || u.mesiac || '=' || u.z_dov::numeric(9,1), ' ' "
                  "ORDER BY s.rok, u.mesiac) FROM ksz.mzd_uvazok u JOIN ksz.subjekty s USING (cislo_subjektu) "
                  "WHERE u.pracovnik = :p"));
  }
  QString Dovolenky() {
    return Text(S("SELECT coalesce(string_agg(concat_ws('/', s.zlozka, s.rok, d.zmluva, d.narok::numeric(9,1), "
                  "d.vlanajsia::numeric(9,1)), ' '), '') FROM ksz.mzd_dovolenka d "
                  "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE d.pracovnik = :p"));
  }
  QString Tarify() {
    return Text(S("SELECT string_agg(mesiac || '=' || tarif_n || '/' || tarif_v, ' ' ORDER BY mesiac) "
                  "FROM ksz.mzd_dnp_hlavicka WHERE pracovnik = :p"));
  }
  QString Riadok() {
    return Text(S("SELECT concat_ws('/', p.mesacna_mzda::numeric(9,2), p.narok::numeric(9,1), p.vlanajsia::numeric(9,1), "
                  "p.zostatok::numeric(9,1)) FROM ksz.mzd_mzdove_udaje_polozka p "
                  "JOIN ksz.mzd_mzdove_udaje_hlavicka h USING (cislo_subjektu) WHERE h.pracovnik = :p AND p.zmluva = 1"));
  }
  QString MzVyp() { return Text(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :p")); }
  // The employee's wage data opened in their class's form, shown and active; null
  // when they cannot be.
  TMZD_MzdoveUdajeForm* Zobraz(std::unique_ptr<TSYS_SubjektForm>& p) {
    if (!CreateTriedaForm(922, p))
      return nullptr;
    auto* f = dynamic_cast<TMZD_MzdoveUdajeForm*>(p.get());
    if (!f || !f->FRetrieve(z.nMzdoveUdaje))
      return nullptr;
    f->resize(1000, 700);
    return TKlavesnica::Zobraz(*f) ? f : nullptr;
  }

  TClientSession t;
  TMzdyZamestnanci m;
  TMzdyZamestnanci::TZamestnanec z;
};

const char* const sZostatkyPredtym = "2025/12=10.0 2026/1=10.0 2026/2=10.0 2026/3=10.0 2026/4=10.0 2026/5=10.0 2026/6=10.0";
const char* const sTarifyPredtym = "5=0/0 6=0/0";

} // namespace

// A changed vacation of the main employment contract goes into the months computed
// before the payroll month and into the year's vacation record, its sick-pay tariffs
// into the payroll month's sick leave; each save leaves the pay to be computed.
TEST(MZD_MzdoveUdaje, VacationAndTariffsFollowTheMainContract) {
  struct TPripad {
    const char* sNazov;
    int nMesiac;
    const char* sDruh;
    bool bDovolenka;    // the year's vacation record exists, with nothing drawn
    const char* sNarok; // the entitlement typed
    const char* sZostatky, *sDovolenky, *sTarify, *sRiadok;
  };
  const TPripad aPripady[] = {
      {"raised from 20 to 23.5 in June", 6, "001", true, "23.5",
       "2025/12=10.0 2026/1=13.5 2026/2=13.5 2026/3=13.5 2026/4=13.5 2026/5=13.5 2026/6=10.0", "910/2026/1/23.5/2.0",
       "5=0/0 6=17.052/37.5145", "1200.00/23.5/2.0/20.5"},
      {"lowered in April, the record made", 4, "001", false, "18",
       "2025/12=10.0 2026/1=8.0 2026/2=8.0 2026/3=8.0 2026/4=10.0 2026/5=10.0 2026/6=10.0", "910/2026/1/18.0/2.0",
       "5=0/0 6=0/0", "1200.00/18.0/2.0/15.0"},
      {"the same entitlement changes no vacation", 6, "001", true, "20", sZostatkyPredtym, "910/2026/1/20.0/2.0",
       "5=0/0 6=17.052/37.5145", "1200.00/20.0/2.0/17.0"},
      {"an agreement keeps no vacation but gets its tariffs", 6, "004", true, "23.5", sZostatkyPredtym,
       "910/2026/1/20.0/2.0", "5=0/0 6=17.052/37.5145", "1200.00/23.5/2.0/20.5"},
      {"a closed year changes nothing else", 13, "001", true, "23.5", sZostatkyPredtym, "910/2026/1/20.0/2.0",
       sTarifyPredtym, "1200.00/23.5/2.0/20.5"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TSvet w(k.nMesiac, k.sDruh);
    if (k.bDovolenka)
      w.Dovolenka(Currency(20), Currency());
    ASSERT_TRUE(w.Uloz(1, {{"narok", CurrVar(Currency(QString::fromLatin1(k.sNarok)))}})) << w.t.Messages().toStdString();
    EXPECT_EQ(w.t.Messages(), QString());
    EXPECT_EQ(w.Zostatky(), S(k.sZostatky));
    EXPECT_EQ(w.Dovolenky(), S(k.sDovolenky));
    EXPECT_EQ(w.Tarify(), S(k.sTarify));
    EXPECT_EQ(w.Riadok(), S(k.sRiadok));
    EXPECT_EQ(w.MzVyp(), S("N"));
  }
}

// A contract that is not the main one changes neither; the main mark is set again
// by the save, whatever the lines held.
TEST(MZD_MzdoveUdaje, OnlyTheMainContractPropagatesAndTheSaveMarksIt) {
  TSvet w(6);
  w.m.Zmluva(w.z, 2, S("001"), QDate(2024, 1, 1));
  w.m.MzdoveUdaje(w.z, 2, S("A"));
  w.Dovolenka(Currency(20), Currency());
  ASSERT_TRUE(w.Uloz(1, {{"mesacna_mzda", CurrVar(Currency(1500))}})) << w.t.Messages().toStdString();
  // Contract 2 started later: the save made it the main one.
  EXPECT_EQ(w.Text(S("SELECT string_agg(zmluva || hlavna, ' ' ORDER BY zmluva) FROM ksz.mzd_zmluvy_polozka")),
            S("1N 2A"));
  // Contract 1 was the main one when the line was loaded: its tariffs went along.
  EXPECT_EQ(w.Tarify(), S("5=0/0 6=17.052/37.5145"));
  w.t.owner.Exec(S("UPDATE ksz.mzd_dnp_hlavicka SET tarif_n = 0, tarif_v = 0"));
  ASSERT_TRUE(w.Uloz(1, {{"narok", CurrVar(Currency(25))}})) << w.t.Messages().toStdString();
  EXPECT_EQ(w.Zostatky(), S(sZostatkyPredtym));
  EXPECT_EQ(w.Dovolenky(), S("910/2026/1/20.0/2.0"));
  EXPECT_EQ(w.Tarify(), S(sTarifyPredtym));
}

// Nothing left to take and nothing drawn: the year's vacation record goes; with a
// day drawn in January it stays.
TEST(MZD_MzdoveUdaje, AnEmptiedVacationDeletesAnUnusedRecord) {
  for (const bool bCerpana : {false, true}) {
    SCOPED_TRACE(bCerpana ? "drawn in January" : "nothing drawn");
    TSvet w(6);
    const int nDovolenka = w.Dovolenka(Currency(20), bCerpana ? Currency(1) : Currency());
    ASSERT_TRUE(w.Uloz(1, {{"narok", 0}, {"vlanajsia", 0}, {"cerpanie", 0}})) << w.t.Messages().toStdString();
    EXPECT_EQ(w.Dovolenky(), bCerpana ? S("910/2026/1/0.0/0.0") : QString());
    EXPECT_EQ(w.t.owner.Value(S("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d"), {{S("d"), nDovolenka}})
                  .toInt(),
              bCerpana ? 1 : 0);
    EXPECT_EQ(w.Zostatky(),
              S("2025/12=10.0 2026/1=-12.0 2026/2=-12.0 2026/3=-12.0 2026/4=-12.0 2026/5=-12.0 2026/6=10.0"));
  }
}

// What a save of the line with one field typed does: the messages (a refusal last)
// and whether the line, the vacation and the results changed.
TEST(MZD_MzdoveUdaje, LineChecksRefuseOrWarn) {
  struct TPripad {
    const char* sNazov;
    const char* sPole;
    QVariant v;
    QStringList aSpravy;
    bool bUlozene;
  };
  const QList<TPripad> aPripady = {
      {"half a day", "narok", CurrVar(Currency(QStringLiteral("20.5"))), {}, true},
      {"minus a day and a half", "narok", CurrVar(Currency(QStringLiteral("-1.5"))), {}, true},
      {"20.3 days", "narok", CurrVar(Currency(QStringLiteral("20.3"))),
       {S("Dovolenka - nárok - hodnotu treba uviesť s presnosťou na 0.5 dní !")}, false},
      {"22.3 days", "narok", CurrVar(Currency(QStringLiteral("22.3"))),
       {S("Dovolenka - nárok - hodnotu treba uviesť s presnosťou na 0.5 dní !")}, false},
      {"last year's 1.2 days", "vlanajsia", CurrVar(Currency(QStringLiteral("1.2"))),
       {S("Dovolenka - vlaňajšia - hodnotu treba uviesť s presnosťou na 0.5 dní !")}, false},
      {"a negative monthly wage", "mesacna_mzda", CurrVar(Currency(-100)), {S("Mesačná mzda nemôže byť záporná !")},
       false},
      {"a monthly wage below the minimum", "mesacna_mzda", CurrVar(Currency(500)),
       {S("Minimálna mesačná mzda je 915,00 !")}, true},
      {"no monthly wage", "mesacna_mzda", CurrVar(Currency()), {}, true},
      {"a negative hourly wage", "hodinova_mzda", CurrVar(Currency(-1)), {S("Hodinová mzda nemôže byť záporná !")},
       false},
      {"an hourly wage below the minimum", "hodinova_mzda", CurrVar(Currency(5)),
       {S("Minimálna hodinová mzda je 5,2590 !")}, true},
      {"a negative advance", "stala_zaloha", CurrVar(Currency(-10)), {S("Záloha nemôže byť záporná !")}, false},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TSvet w(6);
    w.Dovolenka(Currency(20), Currency());
    const QString sRiadok = w.Riadok();
    EXPECT_EQ(w.Uloz(1, {{k.sPole, k.v}}), k.bUlozene);
    EXPECT_EQ(w.t.MessageTexts(), k.aSpravy);
    EXPECT_EQ(w.Riadok() != sRiadok, k.bUlozene && QString::fromLatin1(k.sPole) != QLatin1String("hodinova_mzda") &&
                                         QString::fromLatin1(k.sPole) != QLatin1String("stala_zaloha"));
    if (!k.bUlozene) {
      EXPECT_EQ(w.Zostatky(), S(sZostatkyPredtym));
      EXPECT_EQ(w.Dovolenky(), S("910/2026/1/20.0/2.0"));
      EXPECT_EQ(w.MzVyp(), S("A"));
    }
  }
}

// The header's checks in the clerk's order; a failure writes nothing.
TEST(MZD_MzdoveUdaje, HeaderChecks) {
  struct TPripad {
    const char* sNazov;
    QList<std::pair<const char*, QVariant>> aPolia;
    const char* sSprava;
  };
  const QList<TPripad> aPripady = {
      {"no payment method", {{"sposob_vypl", QVariant()}, {"vypl_miesto", QVariant()}},
       "Spôsob vyplácania je povinný údaj !"},
      {"no pay point", {{"vypl_miesto", QVariant()}}, "Výplatné miesto je povinný údaj !"},
      {"a pensioner without the date", {{"pobera_dochodok", S("A")}}, "Dátum odchodu na starobný dôchodok je povinný údaj !"},
      {"a pensioner with the date", {{"pobera_dochodok", S("A")}, {"dochodok_datum", QDate(2025, 3, 1)}}, ""},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TSvet w(6);
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(922);
    ASSERT_TRUE(p->FRetrieve(w.z.nMzdoveUdaje));
    p->Hlavicka.Edit();
    for (const auto& [s, v] : k.aPolia)
      p->Pole(s).SetValue(v);
    EXPECT_EQ(p->FUpdate(true), !*k.sSprava);
    EXPECT_EQ(w.t.Messages(), S(k.sSprava));
    EXPECT_EQ(w.Text(S("SELECT pobera_dochodok FROM ksz.mzd_mzdove_udaje_hlavicka")), S(*k.sSprava ? "N" : "A"));
    EXPECT_EQ(w.MzVyp(), S(*k.sSprava ? "A" : "N"));
  }
}

// A new employee's wage data start with the delivered payment method and pay point.
TEST(MZD_MzdoveUdaje, ANewEmployeesWageDataGetTheFirstPaymentMethodAndPayPoint) {
  TClientSession t;
  TMzdyZamestnanci m(t, 3);
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(902);
  ASSERT_TRUE(p->FReset(902));
  for (const auto& [s, v] : QList<std::pair<const char*, QVariant>>{{"meno", S("Ján")},
                                                                     {"priezvisko", S("Kováč")},
                                                                     {"nazov", S("Kováč Ján")},
                                                                     {"pohlavie", S("M")},
                                                                     {"datum_nar", QDate(1980, 1, 1)},
                                                                     {"rodne1", S("800101")},
                                                                     {"rodne2", S("0005")}})
    p->Pole(s).SetValue(v);
  ASSERT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  EXPECT_EQ(t.owner
                .Value(S("SELECT concat_ws('/', rtrim(s.refer), rtrim(v.refer), h.pobera_dochodok, h.narok_dochodok) "
                         "FROM ksz.mzd_mzdove_udaje_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.sposob_vypl "
                         "JOIN ksz.subjekty v ON v.cislo_subjektu = h.vypl_miesto WHERE h.pracovnik = :p"),
                       {{S("p"), p->nCislo_subjektu}})
                .toString(),
            S("001/001/N/N"));
}

// A nested save that fails inside the save's transaction takes the whole save back:
// the line, the balances, the vacation record and the pay flag stay as they were.
TEST(MZD_MzdoveUdaje, AFailingNestedSaveRollsTheWholeSaveBack) {
  const struct {
    const char* sNazov;
    const char* sTabulka;
    const char* sSprava;
  } aPripady[] = {
      {"the vacation record", "mzd_dovolenka", "Chyba pri aktualizácií dovoleniek !"},
      {"the sick leave", "mzd_dnp_hlavicka", "Chyba pri aktualizácií náhrad pri DPN !"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TSvet w(6);
    w.Dovolenka(Currency(20), Currency());
    w.t.AsOwner(S("CREATE FUNCTION ksz.zlyha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'nie'; "
                  "END $$; CREATE TRIGGER zlyha BEFORE UPDATE ON ksz.") +
                S(k.sTabulka) + S(" FOR EACH ROW EXECUTE FUNCTION ksz.zlyha()"));
    const QString sRiadok = w.Riadok();
    EXPECT_FALSE(w.Uloz(1, {{"narok", CurrVar(Currency(QStringLiteral("23.5")))}}));
    EXPECT_TRUE(w.t.Messages().contains(S(k.sSprava))) << w.t.Messages().toStdString();
    EXPECT_EQ(w.Riadok(), sRiadok);
    EXPECT_EQ(w.Zostatky(), S(sZostatkyPredtym));
    EXPECT_EQ(w.Dovolenky(), S("910/2026/1/20.0/2.0"));
    EXPECT_EQ(w.Tarify(), S(sTarifyPredtym));
    EXPECT_EQ(w.MzVyp(), S("A"));
  }
}

// The clerk opens the wage data, types a wage below the minimum and a raised
// vacation into the main contract's line and saves with Alt+U: warned, saved, the
// vacation carried into the computed months; then 20.3 days, refused, nothing
// stored. Leaving each field by Tab or by Enter gives the same.
TEST(MZD_MzdoveUdaje, TypedIntoTheFormAsAClerkDoes) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TSvet w(6);
    w.Dovolenka(Currency(20), Currency());
    std::unique_ptr<TSYS_SubjektForm> p;
    TMZD_MzdoveUdajeForm* f = w.Zobraz(p);
    ASSERT_NE(f, nullptr) << w.t.Messages().toStdString();
    EXPECT_EQ(f->windowTitle(), S("Mzdové údaje"));
    // Records and lines come with employees and contracts; an open contract's pay is computed.
    EXPECT_FALSE(f->btnNew->isEnabled());
    EXPECT_FALSE(f->btnNewRow->isEnabled());
    EXPECT_FALSE(f->btnDeleteRow->isEnabled());
    EXPECT_FALSE(f->DBPocitat_mzdu->isEnabled());
    TKlavesnica::Napis(f->findChild<QWidget*>(S("mesacna_mzda")), S("500"), odchod);
    TKlavesnica::Napis(f->findChild<QWidget*>(S("narok")), S("23,5"), odchod);
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-mzdove-udaje.png"))));
    }
    TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << w.t.Messages().toStdString();
    sVysledok = w.t.Messages() + S(" | ") + w.Riadok() + S(" | ") + w.Zostatky() + S(" | ") + w.Dovolenky() + S(" | ") +
                f->Polozka.FieldByName(S("zostatok")).DisplayText();
    w.t.prompter.aMessages.clear();
    TKlavesnica::Napis(f->findChild<QWidget*>(S("narok")), S("20,3"), odchod);
    TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
    EXPECT_NE(f->Hlavicka.State(), TDataSetState::Browse);
    sVysledok += S(" | ") + w.t.Messages() + S(" | ") + w.Riadok() + S(" | ") + w.Dovolenky();
    f->FCancel(false);
    f->hide();
  });
  EXPECT_EQ(sVysledok,
            S("Minimálna mesačná mzda je 915,00 ! | 500.00/23.5/2.0/20.5 | 2025/12=10.0 2026/1=13.5 2026/2=13.5 "
              "2026/3=13.5 2026/4=13.5 2026/5=13.5 2026/6=10.0 | 910/2026/1/23.5/2.0 | 20,5 | "
              "Minimálna mesačná mzda je 915,00 ! | Dovolenka - nárok - hodnotu treba uviesť s presnosťou na 0.5 dní ! | 500.00/23.5/2.0/20.5 | "
              "910/2026/1/23.5/2.0"));
}

// The wage account shown with the header comes from the employee's bank account
// "M1", and only while the payment method's code is "002": the IBAN when there is
// one, else the account number with the bank's code.
TEST(MZD_MzdoveUdaje, TheWageAccountShownWithThePaymentMethod) {
  const struct {
    const char* sNazov;
    const char* sSposob;
    const char* sIban;
    const char* sUcet;
  } aPripady[] = {
      {"by bank with an IBAN", "002", "SK9811000000002612345607", "SK9811000000002612345607||2026"},
      {"by bank without an IBAN", "002", "", "2612345607|1100|2026"},
      {"in cash", "001", "SK9811000000002612345607", "||"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TSvet w(6);
    const int nUcty = w.m.Register(929, 2026, S("U"));
    w.t.owner.Exec(S("INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik) VALUES (:u, :p)"),
                   {{S("u"), nUcty}, {S("p"), w.z.nPracovnik}});
    w.t.owner.Exec(S("INSERT INTO ksz.mzd_ucty_polozka (cislo_subjektu, riadok, kod, cislo_uctu, kod_banky, varsym, iban) "
                     "VALUES (:u, 1, 'Z1', '111', NULL, '1', NULL), (:u, 2, 'M1', '2612345607', (SELECT cislo_subjektu "
                     "FROM ksz.subjekty WHERE zlozka = 10 AND refer = '1100'), '2026', :iban)"),
                   {{S("u"), nUcty}, {S("iban"), S(k.sIban)}});
    w.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET sposob_vypl = (SELECT cislo_subjektu FROM ksz.subjekty "
                     "WHERE zlozka = 917 AND refer = :s)"),
                   {{S("s"), S(k.sSposob)}});
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(922);
    ASSERT_TRUE(p->FRetrieve(w.z.nMzdoveUdaje)) << w.t.Messages().toStdString();
    const auto ucet = [&] {
      return QStringList{p->Pole("cislo_uctu").AsString(), p->Pole("kod_banky_refer").AsString(),
                         p->Pole("varsym").AsString()}
          .join(QLatin1Char('|'));
    };
    EXPECT_EQ(ucet(), S(k.sUcet));
    // Another method picked shows its account at once.
    p->Hlavicka.Edit();
    SetOdkaz(p->Hlavicka, S("sposob_vypl"),
             w.t.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 917 AND refer = '001'")).toInt());
    static_cast<TMZD_MzdoveUdajeZaznam&>(*p).ZobrazUcet();
    EXPECT_EQ(ucet(), S("||"));
  }
}

// What the clerk may change follows the record: the pay of a contract ended before
// the payroll month may be switched, of an open one not; the pension date only for
// a pensioner, the saving's contract and contributions only with a saving company;
// the deductions button shows the month's standing deductions, and without their
// month's record it refuses.
TEST(MZD_MzdoveUdaje, TheFormFollowsTheRecordsState) {
  TSvet w(6);
  w.m.Zmluva(w.z, 2, S("003"), QDate(2025, 1, 1), QDate(2026, 4, 30));
  w.m.MzdoveUdaje(w.z, 2, S("N"));
  const int nDdp = w.m.Register(921, 2026, S("DDS1"));
  w.t.owner.Exec(S("INSERT INTO ksz.mzd_ddp (cislo_subjektu) VALUES (:d)"), {{S("d"), nDdp}});
  w.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET dochod_poist = :d, dds_cislo_zmluvy = 'Z-12', "
                   "pre_prac = 'S', pre_prac_suma = 20, pre_podnik = '%', pre_podnik_suma = 2"),
                 {{S("d"), nDdp}});
  const int nZrazky = w.m.Register(934, 2026, S("PZ"));
  w.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) VALUES (:z, :p, 6, 'A')"),
                 {{S("z"), nZrazky}, {S("p"), w.z.nPracovnik}});
  w.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, suma) VALUES (:z, 1, 10)"),
                 {{S("z"), nZrazky}});
  std::unique_ptr<TSYS_SubjektForm> p;
  TMZD_MzdoveUdajeForm* f = w.Zobraz(p);
  ASSERT_NE(f, nullptr) << w.t.Messages().toStdString();
  EXPECT_TRUE(f->btnZrazky->isChecked());
  EXPECT_TRUE(f->DBDds_cislo_zmluvy->isEnabled());
  EXPECT_FALSE(f->DBDochodok_datum->isEnabled());
  EXPECT_FALSE(f->DBPocitat_mzdu->isEnabled());
  QTest::mouseClick(f->btnNextRow, Qt::LeftButton);
  ASSERT_EQ(f->Polozka.FieldByName(S("zmluva")).AsInteger(), 2);
  EXPECT_TRUE(f->DBPocitat_mzdu->isEnabled());

  // The clerk ticks the pensioner box by its key, then clears the saving company.
  f->DBPobera_dochodok->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->DBPobera_dochodok, Qt::Key_Space);
  EXPECT_EQ(f->Hlavicka.FieldByName(S("pobera_dochodok")).AsString(), S("A"));
  EXPECT_EQ(f->Hlavicka.FieldByName(S("narok_dochodok")).AsString(), S("A"));
  EXPECT_TRUE(f->DBDochodok_datum->isEnabled());
  f->DBDochod_poist_refer->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f->DBDochod_poist_refer, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(f->Hlavicka.FieldByName(S("dochod_poist")).AsInteger(), 0);
  EXPECT_TRUE(f->Hlavicka.FieldByName(S("pre_podnik_suma")).IsNull());
  EXPECT_TRUE(f->Hlavicka.FieldByName(S("dds_cislo_zmluvy")).IsNull());
  EXPECT_FALSE(f->DBDds_cislo_zmluvy->isEnabled());
  // Saved without the pension date: refused, the date's editor to be filled.
  TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(w.t.Messages(), S("Dátum odchodu na starobný dôchodok je povinný údaj !"));
  EXPECT_NE(f->Hlavicka.State(), TDataSetState::Browse);
  f->FCancel(false);

  // No standing incomes of June for contract 2: the month is closed for them.
  w.t.prompter.aMessages.clear();
  QTest::mouseClick(f->btnPrijmy, Qt::LeftButton);
  EXPECT_EQ(w.t.Messages(), S("Posledný mesiac miezd je uzavretý, nahrávanie pravidelných príjmov nie je povolené !"));
  EXPECT_FALSE(f->btnPrijmy->isChecked());
  f->hide();
}

// The clerk types the insurers' codes: a health insurer without its accounts only
// warns when the shown form is saved, and a saving company proposes amounts for
// both contributions.
TEST(MZD_MzdoveUdaje, TypedInsurersWarnAndPropose) {
  for (TKlavesnica::TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    TSvet w(6);
    // The firm's insurers are these, in place of the delivered ones.
    w.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 918"));
    for (const auto& [sKod, sUcet] : {std::pair{"24", "2612345607"}, std::pair{"25", ""}}) {
      const int n = w.m.Register(918, 2026, S(sKod));
      w.t.owner.Exec(S("INSERT INTO ksz.mzd_zp (cislo_subjektu, ucet) VALUES (:z, :u)"), {{S("z"), n}, {S("u"), S(sUcet)}});
    }
    w.t.owner.Exec(S("INSERT INTO ksz.mzd_ddp (cislo_subjektu) VALUES (:d)"), {{S("d"), w.m.Register(921, 2026, S("DDS1"))}});
    std::unique_ptr<TSYS_SubjektForm> p;
    TMZD_MzdoveUdajeForm* f = w.Zobraz(p);
    ASSERT_NE(f, nullptr) << w.t.Messages().toStdString();
    EXPECT_FALSE(f->DBPre_prac->isEnabled());
    TKlavesnica::Napis(f->DBZdr_poist_refer, S("25"), odchod);
    TKlavesnica::Napis(f->DBDochod_poist_refer, S("DDS1"), odchod);
    EXPECT_EQ(f->Hlavicka.FieldByName(S("pre_prac")).AsString() + f->Hlavicka.FieldByName(S("pre_podnik")).AsString(),
              S("SS"));
    EXPECT_TRUE(f->DBPre_prac->isEnabled());
    TKlavesnica::Napis(f->DBPre_prac_suma, S("15"), odchod);
    TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << w.t.Messages().toStdString();
    EXPECT_EQ(w.t.Messages(), S("V konfigurácií ZP nie sú vyplnené položky pre poisťovňu č. \"25\" !"));
    EXPECT_EQ(w.Text(S("SELECT concat_ws('/', rtrim(z.refer), rtrim(d.refer), h.pre_prac, h.pre_prac_suma::numeric(9,2), "
                       "h.pre_podnik) FROM ksz.mzd_mzdove_udaje_hlavicka h JOIN ksz.subjekty z ON z.cislo_subjektu = "
                       "h.zdr_poist JOIN ksz.subjekty d ON d.cislo_subjektu = h.dochod_poist WHERE h.pracovnik = :p")),
              S("25/DDS1/S/15.00/S"));
    w.t.prompter.aMessages.clear();
    TKlavesnica::Napis(f->DBZdr_poist_refer, S("24"), odchod);
    TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << w.t.Messages().toStdString();
    EXPECT_EQ(w.t.Messages(), QString());
    f->hide();
  }
}
