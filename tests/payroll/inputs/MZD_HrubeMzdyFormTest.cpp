#include "payroll/inputs/MZD_HrubeMzdyForm.h"
#include "payroll/inputs/MZD_PravPrijForm.h"
#include "support/Klavesnica.h"
#include "support/MzdyPrijmy.h"
#include "support/QStringPrint.h"
#include "support/TripyKlaves.h"
#include "support/VyberZoZoznamu.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// A clerk types a line of May's gross wages, each editor left by Tab or by Enter:
// the date, the wage type's code (its rate and the month's working days come with
// it), three days (18 hours of the 30-hour contract's fund) and 6,8 hours, which
// become 7 with the notice; the save stores the line with its amount and marks the
// pay to be computed. Both ways give the same line.
TEST(MZD_HrubeMzdyForm, ALineTypedAsAClerkDoes) {
  const QString sRiadok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TMzdyPrijmy p(5);
    p.DruhMzdy(905, S("121"), S("3"));
    const int nHlavicka = p.Hlavicka(925, 5);
    p.Vypocitana();
    std::unique_ptr<TSYS_SubjektForm> pForm;
    ASSERT_TRUE(CreateTriedaForm(925, pForm)) << p.s.Messages().toStdString();
    auto* f = dynamic_cast<TMZD_HrubeMzdyForm*>(pForm.get());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->FRetrieve(nHlavicka)) << p.s.Messages().toStdString();
    f->resize(1150, 760);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    EXPECT_EQ(f->windowTitle(), S("Hrubé mzdy"));
    // The labels under the lines leave the line editors their whole height.
    EXPECT_GE(f->ScrollBoxR->height(), f->ScrollBoxR->widget()->sizeHint().height());
    EXPECT_FALSE(f->mniNovy->isEnabled());
    EXPECT_FALSE(f->mniKopia->isEnabled());
    TKlavesnica::Skratka(f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f->Polozka.State(), TDataSetState::Insert) << p.s.Messages().toStdString();
    EXPECT_EQ(f->Polozka.FieldByName(S("datum")).AsDate(), QDate(2026, 5, 31));
    TKlavesnica::Napis(f->DBDatum, S("15.5."), odchod);
    TKlavesnica::Napis(f->DBDm_refer, S("121"), odchod);
    EXPECT_EQ(f->DBSadzba->text(), S("9,400000"));
    EXPECT_EQ(f->DBDni->text(), S("21,0"));
    TKlavesnica::Napis(f->DBDni, S("3"), odchod);
    EXPECT_EQ(f->Polozka.FieldByName(S("hodiny")).AsCurrency(), Currency(18));
    TKlavesnica::Napis(f->DBHodiny, S("6,8"), odchod);
    EXPECT_EQ(p.s.MessageTexts(), QStringList{S("Úprava hodín na celé pol-hodiny !")});
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-hrube-mzdy.png"))));
    }
    TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f->Polozka.State(), TDataSetState::Browse) << p.s.Messages().toStdString();
    EXPECT_EQ(f->RDevGrid->DataSet()->RecordCount(), 1);
    // The grid's footer sums the lines' days, hours and amounts.
    QStringList aSucty;
    for (const char* s : {"dni", "hodiny", "suma"})
      aSucty << f->RDevGrid->Model().FooterText(f->RDevGrid->FindColumn(S(s)));
    EXPECT_EQ(aSucty.join(QLatin1Char('|')), S("3,0|7,0|65,80"));
    sVysledok = p.s.owner
                    .Value(S("SELECT concat_ws('|', p.riadok, p.datum, rtrim(s.refer), p.dni, p.sadzba, p.hodiny, "
                             "p.suma) FROM ksz.mzd_prijem_polozka p JOIN ksz.subjekty s ON s.cislo_subjektu = p.dm"))
                    .toString() +
                S(" ") + p.MzVyp();
  });
  EXPECT_EQ(sRiadok, S("1|2026-05-15|121|3.0000|9.4|7.0000|65.8000 N"));
}

// The agreement's form: the button marks the contract's days from the 10th to the
// 20th, clicking a day takes it away again, and the count follows; the standing
// incomes' form has neither the days nor the line's date.
TEST(MZD_HrubeMzdyForm, AgreementDaysByTheButtonAndByClicks) {
  TMzdyPrijmy p(5);
  p.m.Zmluva(p.z, 2, S("003"), QDate(2026, 5, 10), QDate(2026, 5, 20));
  p.m.MzdoveUdaje(p.z, 2, S("A"));
  const int nHlavicka = p.Hlavicka(925, 5, 2);
  TMZD_HrubeMzdyForm f;
  ASSERT_TRUE(f.FRetrieve(nHlavicka)) << p.s.Messages().toStdString();
  f.resize(1150, 760);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  EXPECT_EQ(f.lblPocet->text(), S("0"));
  f.btnCelyMesiac->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.btnCelyMesiac, Qt::Key_Space);
  EXPECT_EQ(f.lblPocet->text(), S("11"));
  auto* p15 = f.findChild<QCheckBox*>(S("dohoda_odp_d15"));
  ASSERT_NE(p15, nullptr);
  EXPECT_TRUE(p15->isChecked());
  p15->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p15, Qt::Key_Space);
  EXPECT_EQ(f.lblPocet->text(), S("10"));
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << p.s.Messages().toStdString();
  QString sDni;
  for (int d = 1; d <= 31; ++d)
    sDni += QStringLiteral("dohoda_odp_d%1").arg(d);
  EXPECT_EQ(p.s.owner.Value(S("SELECT string_agg(d::text, ',' ORDER BY d) FROM generate_series(1, 31) d, "
                              "ksz.mzd_prijem_hlavicka h WHERE h.cislo_subjektu = :h AND "
                              "(to_jsonb(h) ->> ('dohoda_odp_d' || d)) = 'A'"),
                            {{S("h"), nHlavicka}})
                .toString(),
            S("10,11,12,13,14,16,17,18,19,20"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-hrube-mzdy-dohoda.png"))));

  TMZD_PravPrijForm prijmy;
  EXPECT_EQ(prijmy.windowTitle(), S("Pravidelné príjmy"));
  EXPECT_EQ(prijmy.DBDatum, nullptr);
  EXPECT_EQ(prijmy.findChild<QCheckBox*>(S("dohoda_odp_d1")), nullptr);
}

// A machine chosen for a line brings its unit and activity and locks their lookups;
// cleared, it takes them away and the clerk chooses them again.
TEST(MZD_HrubeMzdyForm, AMachineBringsItsUnitAndActivity) {
  TMzdyPrijmy p(5);
  const int nUtvar = p.m.Register(3, 0, S("U1")), nOkruh = p.m.Register(4, 0, S("O1")),
            nStroj = p.m.Register(19, 0, S("S1"));
  p.s.owner.Exec(S("INSERT INTO ksz.stroje (cislo_subjektu, utvar, okruh) VALUES (:s, :u, :o)"),
                 {{S("s"), nStroj}, {S("u"), nUtvar}, {S("o"), nOkruh}});
  const int nHlavicka = p.Hlavicka(925, 5);
  TMZD_HrubeMzdyForm f;
  ASSERT_TRUE(f.FRetrieve(nHlavicka)) << p.s.Messages().toStdString();
  ASSERT_TRUE(f.FResetPolozka()) << p.s.Messages().toStdString();
  const auto stredisko = [&] {
    return f.Polozka.FieldByName(S("utvar_refer")).AsString() + S("/") +
           f.Polozka.FieldByName(S("okruh_refer")).AsString();
  };
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBUtvar_refer));
  f.FillLookup(&f.Polozka, S("stroj"), nStroj);
  EXPECT_EQ(stredisko(), S("U1/O1"));
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(f.DBUtvar_refer));
  EXPECT_FALSE(TSYS_BaseForm::IsCiselnikEnabled(f.DBOkruh_refer));
  f.Polozka.FieldByName(S("stroj")).Clear();
  f.AfterClearCiselnik(S("stroj"));
  EXPECT_EQ(stredisko(), S("/"));
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBUtvar_refer));
  EXPECT_TRUE(TSYS_BaseForm::IsCiselnikEnabled(f.DBOkruh_refer));
  // The activity's pick offers only those the line's unit allows.
  p.m.Register(4, 0, S("O2"));
  p.s.owner.Exec(S("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu) VALUES (:u)"), {{S("u"), nUtvar}});
  p.s.owner.Exec(S("INSERT INTO ksz.utvary_polozka (cislo_subjektu, riadok, okruh) VALUES (:u, 1, :o)"),
                 {{S("u"), nUtvar}, {S("o"), nOkruh}});
  const auto ponuka = [&] {
    EXPECT_TRUE(f.BeforeCiselnik(S("okruh")));
    return p.s.module.SQLConnect
        .Value(S("SELECT string_agg(rtrim(subjekty.refer), ',' ORDER BY subjekty.refer) FROM ksz.subjekty subjekty "
                 "WHERE subjekty.zlozka = 4") +
                   f.GetFilterCiselnik(),
               f.GetFilterParams())
        .toString();
  };
  SetOdkaz(f.Polozka, S("utvar"), nUtvar);
  EXPECT_EQ(ponuka(), S("O1"));
  SetOdkaz(f.Polozka, S("utvar"), 0);
  EXPECT_EQ(ponuka(), QString());
  EXPECT_EQ(p.s.MessageTexts(), QStringList());
}

// A line's date typed outside May, left by Tab or by Enter, is told at once, stays as
// typed and keeps the focus for the clerk to correct; a date of May then goes on to
// the wage type without a word.
TEST(MZD_HrubeMzdyForm, ADateOutsideTheMonthIsToldOnLeaving) {
  const QString sRiadok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TMzdyPrijmy p(5);
    const int nHlavicka = p.Hlavicka(925, 5);
    TMZD_HrubeMzdyForm f;
    ASSERT_TRUE(f.FRetrieve(nHlavicka)) << p.s.Messages().toStdString();
    f.resize(1150, 760);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << p.s.Messages().toStdString();
    const struct {
      const char* sNapisane;
      QDate dPole;
      QStringList aSpravy;
    } aPripady[] = {{"15.6.", QDate(2026, 6, 15), {S("Uvedený dátum je mimo aktuálneho mesiaca !")}},
                    {"30.04.2026", QDate(2026, 4, 30), {S("Uvedený dátum je mimo aktuálneho mesiaca !")}},
                    {"1.5.", QDate(2026, 5, 1), {}}};
    for (const auto& c : aPripady) {
      SCOPED_TRACE(c.sNapisane);
      TKlavesnica::Napis(f.DBDatum, S(c.sNapisane), odchod);
      EXPECT_EQ(f.Polozka.FieldByName(S("datum")).AsDate(), c.dPole);
      EXPECT_EQ(f.DBDatum->text(), c.dPole.toString(S("dd.MM.yyyy")));
      EXPECT_EQ(p.s.MessageTexts(), c.aSpravy);
      EXPECT_EQ(QApplication::focusWidget(), c.aSpravy.isEmpty() ? static_cast<QWidget*>(f.DBDm_refer) : f.DBDatum);
      p.s.prompter.aMessages.clear();
    }
    sVysledok = f.Polozka.FieldByName(S("datum")).AsDate().toString(Qt::ISODate);
    f.hide();
  });
  EXPECT_EQ(sRiadok, S("2026-05-01"));
}

// Three lines of May's gross wages typed by keys as a clerk types them: the date, the
// wage type's code (the hourly wage twice, then a doctor's visit paid by the average
// hourly wage), the days and the hours (leaving them computes the amount), Ctrl+N
// saving the line and starting the next, Alt+U saving the last. The first line reads
// the wage type, the rate and the month's calendar; the second finds them in what
// its document read, and the later lines' keys and save cost the trips counted here
// (a trip more fails with the statements by trip). The third line's new code is
// picked from its list by keys: the folder chosen, the session's first pick (its own
// trip, the folder offer with each folder's single-record check, and the list's, the
// window's class, menus, layout and place having been read as the form opened), then
// the code's wage type and rate read. The lines are saved as typed, each day 6 hours of the 30-hour
// contract, their amount the hours at the rate, the pay is marked to be computed,
// and the labels under the lines show the visit the last save wrote, read with its
// commit.
TEST(MZD_HrubeMzdyForm, TypedLinesFindTheirCodesInTheSessionAndCostTheTripsCounted) {
  TMzdyPrijmy p(5);
  p.DruhMzdy(905, S("121"), S("3"));
  const int nHlavicka = p.Hlavicka(925, 5);
  p.Vypocitana();
  TMZD_HrubeMzdyForm f;
  ASSERT_TRUE(f.FRetrieve(nHlavicka)) << p.s.Messages().toStdString();
  f.resize(1150, 760);
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  p.s.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET priem_hod_mzda = 8.5"));
  // The folder the clerk chooses the visit's wage type from.
  const QString sZlozka253 = p.s.owner
                                 .Value(S("SELECT z.nazov FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = "
                                          "s.zlozka WHERE rtrim(s.refer) = '253'"))
                                 .toString();
  const auto aCena = TTripyRiadku::Riadky(p.s.module.SQLConnect, f, 3, [&](int i) {
    TKlavesnica::Napis(f.DBDatum, QStringLiteral("%1.5.").arg(4 + i), TKlavesnica::TOdchod::Tab);
    if (i < 2)
      TKlavesnica::Napis(f.DBDm_refer, S("121"), TKlavesnica::TOdchod::Tab);
    else
      EXPECT_EQ(VyberZoZoznamu(f.DBDm_refer, S("253"), {sZlozka253}), QString()) << "line " << i + 1;
    TKlavesnica::Napis(f.DBDni, QString::number(i + 1), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBHodiny, QString::number(6 * (i + 1)), TKlavesnica::TOdchod::Tab);
  });
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << p.s.Messages().toStdString();
  EXPECT_EQ(p.s.owner
                .Value(S("SELECT string_agg(concat_ws('|', l.riadok, l.datum, rtrim(s.refer), l.dni, l.sadzba, l.hodiny, "
                         "l.suma), ' ' ORDER BY l.riadok) FROM ksz.mzd_prijem_polozka l JOIN ksz.subjekty s ON "
                         "s.cislo_subjektu = l.dm WHERE l.cislo_subjektu = :h"),
                       {{S("h"), nHlavicka}})
                .toString(),
            S("1|2026-05-04|121|1.0000|9.4|6.0000|56.4000 2|2026-05-05|121|2.0000|9.4|12.0000|112.8000 "
              "3|2026-05-06|253|3.0000|8.5|18.0000|153.0000"));
  EXPECT_EQ(p.MzVyp(), S("N"));
  // The labels under the lines show the doctor's visit the last save wrote.
  EXPECT_EQ(f.lblLekar->text(), S("Návšteva lekára (d/h): 3,00/18"));
  EXPECT_TRUE(p.s.MessageTexts().isEmpty()) << p.s.Messages().toStdString();
  TTripyRiadku::OcakavajZaRiadok(aCena, {{0, 3}, {4, 3}});
}
