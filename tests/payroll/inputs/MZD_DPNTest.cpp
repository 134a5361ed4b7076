#include "payroll/inputs/MZD_DPNForm.h"
#include "payroll/inputs/MZD_DPNPrehlad.h"
#include "payroll/inputs/MZD_DPNZaznam.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <optional>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A client in payroll month nMesiac of 2026 with one employee ("100") on a full-time
// main contract (40 weekly hours) whose wage data give the sick-pay rates 12.3456
// and 27.1604, insured with a health insurer, and the year's standard calendar.
struct TMzdyDpn {
  explicit TMzdyDpn(int nMesiac);

  // The employee's sick-leave header of month nMesiac, saved through its record.
  int Hlavicka(int nMesiac);
  // A line of kind nTyp from dOd to dDo (invalid: left empty) added to header
  // nHlavicka and saved as the form's handlers do it: the kind chosen, each date
  // left, the split. False when something refused.
  bool Riadok(int nHlavicka, int nTyp, const QDate& dOd, const QDate& dDo);
  // The employee's lines: kind|paid days|days 25/55/other|working days|hours|rates|
  // amounts|start|first day|closed, one per line.
  QString Riadky();
  QString MzVyp();
  void NastavMesiac(int nMesiac);

  TClientSession t;
  TMzdyZamestnanci m;
  TMzdyZamestnanci::TZamestnanec z;
};

TMzdyDpn::TMzdyDpn(int nMesiac) : m(t, nMesiac) {
  EXPECT_TRUE(VyplnKalend(S("2026"))) << t.Messages().toStdString();
  z = m.Zamestnanec(S("100"));
  m.Zmluva(z, 1, S("001"), QDate(2020, 1, 1), QDate(), Currency(40));
  m.MzdoveUdaje(z, 1, S("A"));
  t.owner.ExecScript(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A';"
                       "UPDATE ksz.mzd_mzdove_udaje_polozka SET tarif_n = 12.3456, tarif_v = 27.1604;"
                       "UPDATE ksz.mzd_mzdove_udaje_hlavicka SET zdr_poist = 1"));
}

void TMzdyDpn::NastavMesiac(int nMesiac) {
  t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = :m WHERE rok = 2026"), {{S("m"), QString::number(nMesiac)}});
}

int TMzdyDpn::Hlavicka(int nMesiac) {
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(909);
  EXPECT_TRUE(p->FReset(909, S("2026")));
  p->Pole("pracovnik").SetAsInteger(z.nPracovnik);
  p->Pole("typ").SetAsInteger(1);
  p->Pole("mesiac").SetAsInteger(nMesiac);
  EXPECT_TRUE(p->FUpdate(true)) << t.Messages().toStdString();
  return p->nCislo_subjektu;
}

bool TMzdyDpn::Riadok(int nHlavicka, int nTyp, const QDate& dOd, const QDate& dDo) {
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(909);
  auto& r = dynamic_cast<TMZD_DPNZaznam&>(*p);
  if (!r.FRetrieve(nHlavicka) || !r.FResetPolozka())
    return false;
  if (nTyp > 0) {
    r.PoleRiadku("typ").SetAsInteger(nTyp);
    if (!r.ZvolDruh())
      return false;
  }
  for (const auto& [sPole, dDatum] : {std::pair{"datum_od", dOd}, std::pair{"datum_do", dDo}}) {
    if (dDatum.isValid())
      r.PoleRiadku(sPole).SetAsDate(dDatum);
    if (!r.AktualizujRiadok(QString::fromLatin1(sPole) == QLatin1String("datum_od") ? S("DBDatum_od") : S("DBDatum_do")))
      return false;
  }
  r.VypocitajDni();
  return r.FUpdate(true);
}

QString TMzdyDpn::Riadky() {
  return t.owner
      .Value(S("SELECT string_agg(concat_ws('|', p.typ, p.prac_dni, concat_ws('/', p.dni_n, p.dni_v, p.dni_ost), "
               "concat_ws('/', p.dni_prac_n, p.dni_prac_v, p.dni_prac_ost), concat_ws('/', p.hod_n, p.hod_v), "
               "concat_ws('/', p.tarif_n, p.tarif_v), concat_ws('/', trim_scale(p.suma_n), trim_scale(p.suma_v)), "
               "p.zaciatok, p.dat_zac, p.uzavrete), ' ' ORDER BY h.mesiac, p.riadok) "
               "FROM ksz.mzd_dnp_polozka p JOIN ksz.mzd_dnp_hlavicka h USING (cislo_subjektu) WHERE h.pracovnik = :p"),
             {{S("p"), z.nPracovnik}})
      .toString();
}

QString TMzdyDpn::MzVyp() {
  return t.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}})
      .toString();
}

} // namespace

// The split of a period by its kind: the first three days of sickness at 25 %, the
// days up to the year's delivered limit at 55 %, the rest; care up to its limit;
// maternity all days; unpaid leave all other days. The working days and hours come
// from the calendar and the contract's 8 hours a day; the amounts are rounded up.
TEST(MZD_DPN, TheDaySplitByKindAndTheYearsDeliveredLimit) {
  struct TCase {
    const char* sNazov;
    int nMesiac, nTyp;
    QDate dOd, dDo;
    int nLimit; // a fixture's limit in place of the delivered one; 0: delivered
    const char* sRiadok;
  } const aCases[] = {
      {"sickness in 2026, 14 days", 6, 1, QDate(2026, 6, 3), QDate(2026, 6, 19), 0,
       "1|14|3/11/3|3/7/3|24/56|12.3456/27.1604|37.04/298.77|A|2026-06-03|A"},
      {"a year of 10 days", 6, 1, QDate(2026, 6, 3), QDate(2026, 6, 19), 10,
       "1|10|3/7/7|3/5/5|24/40|12.3456/27.1604|37.04/190.13|A|2026-06-03|A"},
      {"an injury at work to the month's end", 6, 2, QDate(2026, 6, 29), QDate(2026, 6, 30), 0,
       "2|14|2/0/0|2/0/0|16/0|12.3456/27.1604|24.7/0|A|2026-06-29|N"},
      {"care of a family member", 6, 4, QDate(2026, 6, 1), QDate(2026, 6, 20), 0,
       "4|14|0/14/6|0/10/5|0/80|0/0|0/0|A|2026-06-01|A"},
      {"maternity", 6, 5, QDate(2026, 6, 1), QDate(2026, 6, 30), 0, "5|0|0/30/0|0/22/0|0/176|0/0|0/0|A|2026-06-01|N"},
      {"unpaid leave over February", 2, 7, QDate(2026, 2, 1), QDate(2026, 2, 28), 0,
       "7|0|0/0/28|0/0/20|0/0|0/0|0/0|A|2026-02-01|N"},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sNazov);
    TMzdyDpn d(k.nMesiac);
    if (k.nLimit)
      d.t.owner.Exec(S("UPDATE ksz.mzd_zakonne_hodnoty SET hodnota = :n WHERE rok = 2026 AND kod = 'dpn.platene_dni'"),
                     {{S("n"), k.nLimit}});
    const int n = d.Hlavicka(k.nMesiac);
    ASSERT_TRUE(d.Riadok(n, k.nTyp, k.dOd, k.dDo)) << d.t.Messages().toStdString();
    EXPECT_EQ(d.Riadky(), S(k.sRiadok));
    EXPECT_EQ(d.MzVyp(), S("N"));
    // The header keeps the rates of the line confirmed last.
    EXPECT_EQ(d.t.owner.Value(S("SELECT concat_ws('/', tarif_n, tarif_v) FROM ksz.mzd_dnp_hlavicka")).toString(),
              S(k.sRiadok).section(QLatin1Char('|'), 5, 5));
  }
}

// A sickness that reached the end of May goes on in June: the line from the 1st is
// found as its continuation, keeps its rates and first day whatever the wage data
// say now, and continues its bands: after three days at 25 % none, after two days
// one more.
TEST(MZD_DPN, AContinuationOfAnEarlierMonth) {
  struct TCase {
    QDate dMajOd;
    const char* sJun;
  } const aCases[] = {
      {QDate(2026, 5, 29), "1|14|0/11/8|0/9/6|0/72|12.3456/27.1604|0/298.77|N|2026-05-29|A"},
      {QDate(2026, 5, 30), "1|14|1/11/7|1/9/5|8/72|12.3456/27.1604|12.35/298.77|N|2026-05-30|A"},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.dMajOd.toString().toStdString());
    TMzdyDpn d(5);
    ASSERT_TRUE(d.Riadok(d.Hlavicka(5), 1, k.dMajOd, QDate(2026, 5, 31))) << d.t.Messages().toStdString();
    EXPECT_TRUE(d.Riadky().endsWith(S("|A|") + k.dMajOd.toString(Qt::ISODate) + S("|N"))) << d.Riadky().toStdString();
    d.NastavMesiac(6);
    d.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET tarif_n = 1, tarif_v = 2"));
    const int nJun = d.Hlavicka(6);
    // Choosing the kind proposes the day after the open period.
    const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(909);
    auto& r = dynamic_cast<TMZD_DPNZaznam&>(*p);
    ASSERT_TRUE(r.FRetrieve(nJun) && r.FResetPolozka());
    r.PoleRiadku("typ").SetAsInteger(1);
    ASSERT_TRUE(r.ZvolDruh());
    EXPECT_EQ(r.PoleRiadku("datum_od").AsDate(), QDate(2026, 6, 1));
    r.FCancel();
    ASSERT_TRUE(d.Riadok(nJun, 1, QDate(), QDate(2026, 6, 19))) << d.t.Messages().toStdString();
    EXPECT_EQ(d.Riadky().section(QLatin1Char(' '), 1), S(k.sJun));
  }
}

// What a line may not be: each refused with its message and nothing written; a
// date of another year is refused for the kinds the employer pays as soon as it is
// left, for the others by the save as a date outside the month.
TEST(MZD_DPN, BadInputIsRefusedAndNothingIsWritten) {
  struct TCase {
    const char* sNazov;
    int nTyp;
    QDate dOd, dDo;
    const char* sSprava;
  } const aCases[] = {
      {"sickness in another year", 1, QDate(2025, 6, 3), QDate(), "Povolený je rok 2026 !"},
      {"sickness ending in another year", 1, QDate(), QDate(2027, 6, 3), "Povolený je rok 2026 !"},
      {"unpaid leave from another year", 7, QDate(2025, 6, 3), QDate(2026, 6, 5),
       "Uvedený dátum je mimo aktuálneho mesiaca !"},
      {"sickness from May", 1, QDate(2026, 5, 25), QDate(2026, 6, 3), "Uvedený dátum je mimo aktuálneho mesiaca !"},
      {"sickness turned round", 1, QDate(2026, 6, 15), QDate(2026, 6, 10), "Dátum od je väčší ako dátum do !"},
      {"unpaid leave turned round", 7, QDate(2026, 6, 15), QDate(2026, 6, 10), "Dátum od je väčší ako dátum do !"},
      {"no kind", 0, QDate(2026, 6, 1), QDate(2026, 6, 5), "Druh je povinný údaj !"},
  };
  TMzdyDpn d(6);
  const int n = d.Hlavicka(6);
  d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sNazov);
    d.t.prompter.aMessages.clear();
    EXPECT_FALSE(d.Riadok(n, k.nTyp, k.dOd, k.dDo));
    EXPECT_TRUE(d.t.MessageTexts().contains(S(k.sSprava))) << d.t.Messages().toStdString();
    EXPECT_EQ(d.Riadky(), QString());
  }
  EXPECT_EQ(d.MzVyp(), S("A"));
}

// A new line needs an open month, a main contract and, only as a warning, a health
// insurer; a closed month's line can be neither changed nor deleted. Every save
// and line deletion leaves the pay to be computed.
TEST(MZD_DPN, NewLinesDeletionsAndThePayToBeComputed) {
  TMzdyDpn d(6);
  const int nMaj = d.Hlavicka(5), nJun = d.Hlavicka(6);
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(909);
  auto& r = dynamic_cast<TMZD_DPNZaznam&>(*p);
  ASSERT_TRUE(r.FRetrieve(nMaj));
  EXPECT_FALSE(r.FResetPolozka());
  EXPECT_EQ(d.t.Messages(), S("Mesiac máj je uzavretý, nahrávanie náhrad pre DPN nie je povolené !"));

  d.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET zdr_poist = NULL"));
  d.t.prompter.aMessages.clear();
  d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  ASSERT_TRUE(d.Riadok(nJun, 8, QDate(2026, 6, 8), QDate(2026, 6, 9)));
  EXPECT_EQ(d.t.Messages(), S("Pracovník nie je zdravotne poistený !"));
  EXPECT_EQ(d.Riadky(), S("8|0|0/0/2|0/0/2|0/0|0/0|0/0|A|2026-06-08|A"));
  EXPECT_EQ(d.MzVyp(), S("N"));

  d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  ASSERT_TRUE(r.FRetrieve(nJun));
  ASSERT_TRUE(r.FDeletePolozka(true)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.Riadky(), QString());
  EXPECT_EQ(d.MzVyp(), S("N"));

  // May's line, written before the month closed, stays.
  d.t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do) "
                   "VALUES (:h, 1, 7, '2026-05-04', '2026-05-05')"),
                 {{S("h"), nMaj}});
  d.t.prompter.aMessages.clear();
  ASSERT_TRUE(r.FRetrieve(nMaj));
  EXPECT_FALSE(r.FDeletePolozka(true));
  EXPECT_EQ(d.t.Messages(), S("Záznam je v uzavretom období, oprava nie je povolená !"));
  EXPECT_EQ(d.t.owner.Value(S("SELECT count(*) FROM ksz.mzd_dnp_polozka")).toInt(), 1);

  d.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'N'"));
  d.t.prompter.aMessages.clear();
  ASSERT_TRUE(r.FRetrieve(nJun));
  EXPECT_FALSE(r.FResetPolozka());
  EXPECT_EQ(d.t.Messages(), S("Pracovník nemá nahratú hlavnú pracovnú zmluvu !"));
}

namespace {

QString Text(QWidget* p) { return p ? p->property("text").toString() : S("?"); }

} // namespace

// The clerk adds a sickness to June's record: chooses the kind, types the dates,
// and the split stands in the editor as it is saved; the band captions follow the
// kind. A saved line is corrected through the dialog, whose "Zruš" changes nothing
// and whose "Ulož" saves the changed days.
TEST(MZD_DPN, TypedIntoTheLineEditorAsAClerkDoes) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TMzdyDpn d(6);
    const int n = d.Hlavicka(6);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(909, p));
    auto& f = dynamic_cast<TMZD_DPNForm&>(*p);
    ASSERT_TRUE(f.FRetrieve(n)) << d.t.Messages().toStdString();
    f.resize(1050, 680);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    EXPECT_FALSE(f.mniNovy->isEnabled());
    EXPECT_FALSE(f.mniKopia->isEnabled());
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << d.t.Messages().toStdString();
    EXPECT_TRUE(f.DBDatum_od->Link().ReadOnly());
    ASSERT_TRUE(TKlavesnica::Vyber(f.DBTyp, S("Ošetrované"), odchod));
    EXPECT_EQ(f.lbl55->text(), S("do 14."));
    EXPECT_EQ(f.lblOstatne->text(), S("od 15."));
    f.FCancel(false);
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << d.t.Messages().toStdString();
    ASSERT_TRUE(TKlavesnica::Vyber(f.DBTyp, S("Nemoc"), odchod));
    EXPECT_EQ(f.lbl55->text(), S("55%"));
    EXPECT_EQ(f.Polozka.FieldByName(S("prac_dni")).AsInteger(), 14);
    EXPECT_TRUE(f.DBTyp->Link().ReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f.DBDatum_od);
    TKlavesnica::Napis(f.DBDatum_od, S("03.06.2026"), odchod);
    TKlavesnica::Napis(f.DBDatum_do, S("19.06.2026"), odchod);
    QStringList aEditor;
    for (const char* sPole : {"dni_n", "dni_v", "dni_ost", "dni_prac_n", "dni_prac_v", "dni_prac_ost", "suma_n", "suma_v"})
      aEditor << Text(f.ScrollBoxR->widget()->findChild<QWidget*>(S(sPole)));
    EXPECT_EQ(aEditor.join(QLatin1Char(' ')), S("3 11 3 3 7 3 37,04 298,77"));
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-dpn.png"))));
    }
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << d.t.Messages().toStdString();
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse);

    // The correction: cancelled, then the 55 % days typed down to 10 and saved.
    OnModalWindow([](QWidget* pDialog) { QTest::mouseClick(pDialog->findChild<QPushButton*>(S("btnZrus")), Qt::LeftButton); });
    f.btnOpravClick();
    const QString sUlozene = d.Riadky();
    OnModalWindow([odchod](QWidget* pDialog) {
      TKlavesnica::Napis(pDialog->findChild<QWidget*>(S("dni_v")), S("10"), odchod);
      TKlavesnica::Napis(pDialog->findChild<QWidget*>(S("dni_ost")), S("4"), odchod);
      QTest::mouseClick(pDialog->findChild<QPushButton*>(S("btnOk")), Qt::LeftButton);
    });
    d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
    f.btnOpravClick();
    EXPECT_EQ(f.Polozka.State(), TDataSetState::Browse) << d.t.Messages().toStdString();
    EXPECT_EQ(d.MzVyp(), S("N"));
    sVysledok = sUlozene + S(" > ") + d.Riadky();
    f.hide();
  });
  EXPECT_EQ(s, S("1|14|3/11/3|3/7/3|24/56|12.3456/27.1604|37.04/298.77|A|2026-06-03|A > "
                 "1|14|3/10/4|3/7/3|24/56|12.3456/27.1604|37.04/298.77|A|2026-06-03|A"));
}

// The overview lists the payroll month's records of employees with a contract not
// ended before it; unticking either box lists the others too, but never those of
// an employee removed from the records.
TEST(MZD_DPN, TheOverviewOfThePayrollMonth) {
  TMzdyDpn d(6);
  const int nMaj = d.Hlavicka(5), nJun = d.Hlavicka(6);
  const TMzdyZamestnanci::TZamestnanec iny = d.m.Zamestnanec(S("200"));
  d.m.Zmluva(iny, 1, S("001"), QDate(2020, 1, 1), QDate(2026, 4, 30), Currency(40));
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(909);
  ASSERT_TRUE(p->FReset(909, S("2026")));
  p->Pole("pracovnik").SetAsInteger(iny.nPracovnik);
  p->Pole("mesiac").SetAsInteger(6);
  ASSERT_TRUE(p->FUpdate(true));
  const int nIny = p->nCislo_subjektu;
  TMZD_DPNPrehlad prehlad;
  prehlad.nZlozkaG = prehlad.nTriedaG = 909;
  EXPECT_FALSE(prehlad.mniNovy->isEnabled());
  const auto Zoznam = [&prehlad, &d] {
    EXPECT_TRUE(prehlad.FRetrieve(QString(), false)) << d.t.Messages().toStdString();
    QList<int> a;
    for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
      a << prehlad.Hlavicka.FieldByName(S("cislo_subjektu")).AsInteger();
    std::sort(a.begin(), a.end());
    return a;
  };
  EXPECT_EQ(Zoznam(), QList<int>{nJun});
  EXPECT_EQ(prehlad.lblObdobie->text(), S("Aktuálne obdobie miezd: jún 2026"));
  prehlad.chkNeukoncene->setChecked(false);
  EXPECT_EQ(Zoznam(), (QList<int>{nJun, nIny}));
  prehlad.chkAkt->setChecked(false);
  EXPECT_EQ(Zoznam(), (QList<int>{nMaj, nJun, nIny}));
  // An employee removed from the records in the working year is listed no more.
  d.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2026 WHERE cislo_subjektu = :p"),
                 {{S("p"), iny.nPracovnik}});
  EXPECT_EQ(Zoznam(), (QList<int>{nMaj, nJun}));
}

// The days the employer pays are the delivered values of the working year and,
// where the law changed within a year, of the payroll month: care 14 days from
// April 2021, sickness 14 days in 2026 alone. A year not delivered has none, and
// choosing a paid kind then says so.
TEST(MZD_DPN, PaidDaysAreTheYearsDeliveredValues) {
  struct TCase {
    int nTyp, nRok, nMesiac;
    std::optional<int> nDni;
  } const aCases[] = {
      {4, 2021, 3, 10}, {4, 2021, 4, 14}, {4, 2020, 12, 10}, {4, 2026, 1, 14}, {1, 2025, 12, 10},
      {3, 2026, 1, 14}, {2, 2026, 12, 14}, {5, 2026, 6, 0},  {9, 2026, 6, 0},  {1, 2027, 1, std::nullopt},
  };
  TMzdyDpn d(6);
  for (const TCase& k : aCases)
    EXPECT_EQ(TMZD_DPNZaznam::PlateneDni(k.nTyp, k.nRok, k.nMesiac), k.nDni) << k.nTyp << "/" << k.nRok << "/" << k.nMesiac;

  TMzdyDpn bez(6);
  bez.t.owner.Exec(S("DELETE FROM ksz.mzd_zakonne_hodnoty WHERE rok = 2026 AND kod = 'dpn.platene_dni'"));
  EXPECT_FALSE(bez.Riadok(bez.Hlavicka(6), 1, QDate(2026, 6, 1), QDate(2026, 6, 5)));
  EXPECT_EQ(bez.t.Messages(), S("Zákonné hodnoty miezd pre rok 2026 nie sú k dispozícii, platené dni nie sú známe !"));
}

// "Prepočítať" keeps the typed days of the two bands and counts their working
// days, hours and amounts and the other days again; zero rates of a sickness warn.
TEST(MZD_DPN, RecountFromTypedDaysAndZeroRates) {
  TMzdyDpn d(6);
  const int n = d.Hlavicka(6);
  ASSERT_TRUE(d.Riadok(n, 1, QDate(2026, 6, 3), QDate(2026, 6, 19)));
  const std::unique_ptr<TSYS_Zaznam> p = TMZD_PridruzenyZaznam::Vytvor(909);
  auto& r = dynamic_cast<TMZD_DPNZaznam&>(*p);
  ASSERT_TRUE(r.FRetrieve(n));
  r.Polozka.Edit();
  r.PoleRiadku("dni_n").SetAsInteger(2);
  r.PoleRiadku("dni_v").SetAsInteger(5);
  r.Prepocet();
  ASSERT_TRUE(r.FUpdate(true)) << d.t.Messages().toStdString();
  EXPECT_EQ(d.Riadky(), S("1|14|2/5/10|2/3/8|16/24|12.3456/27.1604|24.7/135.81|A|2026-06-03|A"));

  d.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET tarif_n = 0, tarif_v = 0"));
  d.t.prompter.aMessages.clear();
  ASSERT_TRUE(r.FRetrieve(n) && r.FResetPolozka());
  r.PoleRiadku("typ").SetAsInteger(3);
  EXPECT_TRUE(r.ZvolDruh());
  EXPECT_EQ(d.t.Messages(), S("Sadzby pre 25% a 55% sú nulové !"));
}

// In the correction dialog a period cut short of the month's end is closed and its
// "Uzavretý" cannot be changed; one that reaches it may stay open.
TEST(MZD_DPN, TheCorrectionClosesAPeriodCutShort) {
  TMzdyDpn d(6);
  const int n = d.Hlavicka(6);
  ASSERT_TRUE(d.Riadok(n, 7, QDate(2026, 6, 22), QDate(2026, 6, 30)));
  ASSERT_TRUE(d.Riadky().endsWith(S("|N"))) << d.Riadky().toStdString();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(909, p));
  auto& f = dynamic_cast<TMZD_DPNForm&>(*p);
  ASSERT_TRUE(f.FRetrieve(n));
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  bool bPovolenyNaKonci = false, bPovolenyPotom = true;
  OnModalWindow([&](QWidget* pDialog) {
    auto* pUzavrete = pDialog->findChild<QCheckBox*>(S("uzavrete"));
    bPovolenyNaKonci = pUzavrete->isEnabled();
    TKlavesnica::Napis(pDialog->findChild<QWidget*>(S("datum_do")), S("26.06.2026"), TKlavesnica::TOdchod::Tab);
    bPovolenyPotom = pUzavrete->isEnabled();
    QTest::mouseClick(pDialog->findChild<QPushButton*>(S("btnOk")), Qt::LeftButton);
  });
  f.btnOpravClick();
  EXPECT_TRUE(bPovolenyNaKonci);
  EXPECT_FALSE(bPovolenyPotom);
  EXPECT_EQ(d.t.owner.Value(S("SELECT concat_ws('|', datum_do, uzavrete) FROM ksz.mzd_dnp_polozka")).toString(),
            S("2026-06-26|A"));
  f.hide();
}

// The pay that cannot be marked to be computed fails the line's save: nothing of it
// stays.
TEST(MZD_DPN, AFailedMarkOfThePayFailsTheSave) {
  TMzdyDpn d(6);
  const int n = d.Hlavicka(6);
  d.t.AsOwner(S("CREATE FUNCTION ksz.mz_vyp_zlyha() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'mz_vyp nie'; END $$;"
                "CREATE TRIGGER mz_vyp_zlyha BEFORE UPDATE ON ksz.mzd_zakladne_udaje "
                "FOR EACH ROW EXECUTE FUNCTION ksz.mz_vyp_zlyha()"));
  EXPECT_FALSE(d.Riadok(n, 7, QDate(2026, 6, 1), QDate(2026, 6, 5)));
  EXPECT_TRUE(d.t.Messages().contains(S("mz_vyp nie"))) << d.t.Messages().toStdString();
  EXPECT_EQ(d.Riadky(), QString());
}

// The form shows the assessment period of the daily base while the payroll year is
// open, and neither creates nor copies a record.
TEST(MZD_DPN, TheAssessmentPeriodOfAnOpenPayrollYear) {
  for (const char* sUzavrete : {"N", "A"}) {
    SCOPED_TRACE(sUzavrete);
    TMzdyDpn d(6);
    d.t.owner.Exec(S("UPDATE ksz.uzavierky SET mzdy = :u WHERE rok = 2026"), {{S("u"), S(sUzavrete)}});
    d.t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET od_dpn = '2025-06-01', do_dpn = '2026-05-31'"));
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(909, p));
    auto& f = dynamic_cast<TMZD_DPNForm&>(*p);
    ASSERT_TRUE(f.FRetrieve(d.Hlavicka(6)));
    EXPECT_EQ(f.Hlavicka.FieldByName(S("od_dpn")).AsDate(), QDate(2025, 6, 1));
    EXPECT_EQ(f.Hlavicka.FieldByName(S("do_dpn")).AsDate(), QDate(2026, 5, 31));
    EXPECT_EQ(f.DBOd_dpn->isVisibleTo(&f), *sUzavrete == 'N');
    EXPECT_EQ(f.lblObdobie->isVisibleTo(&f), *sUzavrete == 'N');
    EXPECT_FALSE(f.mniNovy->isEnabled() || f.mniKopia->isEnabled());
  }
}

// Dates of a sickness typed outside June, each left by Tab or by Enter: told at once,
// kept as typed, the focus back on the date for the clerk to correct (before, the
// date of July in "Dátum od" sent the focus back and forth between the two dates
// without end); dates of June then take the line on.
TEST(MZD_DPN, ADateOutsideTheMonthIsToldOnLeaving) {
  const QString s = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TMzdyDpn d(6);
    const int n = d.Hlavicka(6);
    TMZD_DPNForm f;
    ASSERT_TRUE(f.FRetrieve(n)) << d.t.Messages().toStdString();
    f.resize(1050, 680);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(TKlavesnica::Vyber(f.DBTyp, S("Nemoc"), odchod));
    const QString sMimo = S("Uvedený dátum je mimo aktuálneho mesiaca !");
    const struct {
      bool bOd;
      const char* sNapisane;
      QDate dPole;
      QStringList aSpravy;
    } aPripady[] = {{true, "03.07.2026", QDate(2026, 7, 3), {sMimo}},
                    {true, "31.5.", QDate(2026, 5, 31), {sMimo}},
                    {true, "3.6.", QDate(2026, 6, 3), {}},
                    {false, "15.07.2026", QDate(2026, 7, 15), {sMimo}},
                    {false, "19.6.", QDate(2026, 6, 19), {}}};
    for (const auto& c : aPripady) {
      SCOPED_TRACE(c.sNapisane);
      TSYS_DBDateEdit* p = c.bOd ? f.DBDatum_od : f.DBDatum_do;
      TKlavesnica::Napis(p, S(c.sNapisane), odchod);
      EXPECT_EQ(f.Polozka.FieldByName(S(c.bOd ? "datum_od" : "datum_do")).AsDate(), c.dPole);
      EXPECT_EQ(p->text(), c.dPole.toString(S("dd.MM.yyyy")));
      EXPECT_EQ(d.t.MessageTexts(), c.aSpravy);
      if (c.aSpravy.isEmpty())
        EXPECT_NE(QApplication::focusWidget(), p);
      else
        EXPECT_EQ(QApplication::focusWidget(), p);
      d.t.prompter.aMessages.clear();
    }
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse) << d.t.Messages().toStdString();
    sVysledok = d.Riadky();
    f.hide();
  });
  EXPECT_EQ(s.section(QLatin1Char('|'), 0, 2), S("1|14|3/11/3"));
}
