#include "money/HlavneOkno.h"
#include "payroll/pension_records/FNC_MzdExportELDPForm.h"
#include "payroll/pension_records/FNC_MzdVytvorELDPForm.h"
#include "payroll/pension_records/MZD_ELDPForm.h"
#include "payroll/pension_records/MZD_ELDPPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunctionLog.h"
#include "support/KatalogKlienta.h"
#include "support/UpgradujDvakrat.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZamestnanci.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// An employee 00001 with his main contract from 15.3.2015, computed up to June 2016,
// in a firm whose working year is 2026; files go to the program folder of the
// test's main window.
struct TOkno {
  TClientSession t;
  TMzdyZamestnanci m{t, 6};
  TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("00001"), S("8001011234"));
  TOkno() {
    const int n = m.Zmluva(z, 1, S("001"), QDate(2015, 3, 15));
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET datum_nar = '1980-01-01', meno = 'Ján', priezvisko = 'Novák', "
                   "cislo = '15', obec = 'Martin', psc = '03601' WHERE cislo_subjektu = :p"),
                 {{S("p"), z.nPracovnik}});
    for (const auto& [nRok, nMesiac] : {std::pair{2015, 12}, std::pair{2016, 6}})
      t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva) VALUES (:v, :m, :p, 1)"),
                   {{S("v"), m.Register(931, nRok, S("v"))}, {S("m"), nMesiac}, {S("p"), z.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  }
  int Pocet() { return t.owner.Value(S("SELECT count(*) FROM ksz.mzd_eldp_hlavicka")).toInt(); }
};

QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {"SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 936",
          "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 937",
          "SELECT string_agg(row_to_json(f)::text, ' ' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
          "WHERE cislo_funkcie IN (132, 133)",
          "SELECT string_agg(m.nazov || ':' || s.typ, ' ') FROM ksz.strom s JOIN ksz.modul m "
          "ON m.cislo_modulu = s.modul WHERE s.zlozka = 937",
          "SELECT row_to_json(a)::text FROM ksz.vykaz_adresy a WHERE vykaz = 'ELDP'",
          "SELECT string_agg(row_to_json(z)::text, ' ' ORDER BY cislo_zostavy) FROM ksz.zostavy z "
          "WHERE cislo_zostavy IN (90226, 90227, 90228)",
          // The sheets' tables and the crown column of the computed pay the sheets' upgrade
          // adds; the other crown columns come with upgrades of their own.
          "SELECT string_agg(column_name || ' ' || data_type, ', ' ORDER BY table_name, ordinal_position) "
          "FROM information_schema.columns WHERE table_schema = 'ksz' AND (table_name LIKE 'mzd_eldp%' OR "
          "(table_name = 'mzd_vypocet' AND column_name = 'skk_zakfond_sta'))"});
}

} // namespace

// The clerk starts a new sheet, types the employee's code, which fills the header
// from the payroll, and adds a line: without its year the line is refused with the
// focus on the year; with it the sheet is stored with the typed line. Tab and
// Enter give the same sheet.
TEST(MZD_ELDPForm, ASheetTypedByTheClerk) {
  const QString sHarok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TOkno o;
    TMZD_ELDPForm f;
    ASSERT_TRUE(f.FReset(937)) << o.t.Messages().toStdString();
    f.resize(1200, 900);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    const auto Editor = [&f](const char* sPole) {
      QWidget* p = f.findChild<QWidget*>(S(sPole));
      if (!p)
        p = f.findChild<QWidget*>(S("DB") + S(sPole));
      EXPECT_NE(p, nullptr) << sPole;
      return p;
    };
    TKlavesnica::Napis(Editor("pracovnik_refer"), S("00001"), odchod);
    EXPECT_EQ(f.Hlavicka.FieldByName("zmluva").AsInteger(), 1) << o.t.Messages().toStdString();
    TKlavesnica::Napis(Editor("kontakt_priezvisko"), S("Malá"), odchod);
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << o.t.Messages().toStdString();
    o.t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(o.t.Messages().contains(S("Rok je povinný údaj !"))) << o.t.Messages().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Editor("rok"));
    EXPECT_EQ(o.Pocet(), 0);
    TKlavesnica::Napis(Editor("rok"), S("2025"), odchod);
    TKlavesnica::Napis(Editor("obdobie_od"), S("1.1.2025"), odchod);
    TKlavesnica::Napis(Editor("obdobie_do"), S("31.12.2025"), odchod);
    TKlavesnica::Napis(Editor("vz"), S("12000,5"), odchod);
    o.t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << o.t.Messages().toStdString();
    sVysledok = o.t.owner
                    .Value(S("SELECT concat_ws('|', h.pracovnik = :p, h.zmluva, h.opravny, h.zec_priezvisko, h.zec_meno, "
                             "h.zec_rc, h.zec_or_cislo, h.zec_zac_ppv, h.kontakt_priezvisko, p.riadok, p.rok, p.znak, "
                             "p.obdobie_od, p.obdobie_do, p.vz::numeric(19,2), p.dni_vyluc) FROM ksz.mzd_eldp_hlavicka h "
                             "JOIN ksz.mzd_eldp_polozka p USING (cislo_subjektu)"),
                           {{S("p"), o.z.nPracovnik}})
                    .toString();
  });
  EXPECT_EQ(sHarok, S("t|1|N|Novák|Ján|8001011234|15|2015-03-15|Malá|1|2025|A|2025-01-01|2025-12-31|12000.50|0"));
}

// From the overview of folder 937 the clerk starts function 132, types the
// employee's code (the contract list fills, the main contract first) and confirms:
// the sheet is made. Then he marks it and starts function 133, which tells the
// number of sheets and writes the file; with nothing marked it does not start.
TEST(MZD_ELDPPrehlad, FunctionsStartedFromTheOverview) {
  TOkno o;
  THlavneOkno okno(o.t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(937);
  ASSERT_NE(p, nullptr) << o.t.Messages().toStdString();
  ASSERT_NE(dynamic_cast<TMZD_ELDPPrehlad*>(p), nullptr);
  EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
  bool bDialog = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TFNC_MzdVytvorELDPForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    bDialog = true;
    EXPECT_EQ(d->windowTitle(), S("Vytvorenie ELDP"));
    TKlavesnica::Napis(d->DBPracovnik_refer, S("00001"), TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(d->cmbZmluva->count(), 1) << o.t.Messages().toStdString() << " " << d->Pracovnik();
    EXPECT_EQ(d->cmbZmluva->currentText(), S("1 - (hlavná) - Pracovný pomer od: 15.03.2015 do:  (neukončená)"));
    d->btnOK->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->btnOK, Qt::Key_Space);
  });
  p->mniFunkciaClick(TMZD_ELDPPrehlad::nFunkciaVytvorenie, S("Vytvorenie ELDP"));
  ASSERT_TRUE(bDialog);
  ASSERT_EQ(o.Pocet(), 1) << o.t.Messages().toStdString();
  EXPECT_EQ(o.t.owner.Value(S("SELECT string_agg(concat_ws(' ', riadok, rok, obdobie_od, obdobie_do), ', ' ORDER BY riadok) "
                              "FROM ksz.mzd_eldp_polozka"))
                .toString(),
            S("50 2015 2015-03-15 2015-12-31, 70 2016 2016-01-01 2016-06-30"));

  o.t.prompter.aMessages.clear();
  TFunctionLog log([&] { return int(o.t.prompter.aMessages.size()); });
  p->DevGrid->SelectAll();
  bDialog = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TFNC_MzdExportELDPForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    bDialog = true;
    EXPECT_EQ(d->lblPocet->text(), S("Počet ELDP v exporte: 1"));
    d->btnOK->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->btnOK, Qt::Key_Space);
  });
  p->mniFunkciaClick(TMZD_ELDPPrehlad::nFunkciaExport, S("Export ELDP do XML"));
  ASSERT_TRUE(bDialog);
  const QStringList aSubory = QDir(SYS_Global->sExePath + S("XML")).entryList({S("*_eldp_*.xml")}, QDir::Files);
  ASSERT_EQ(aSubory.size(), 1) << o.t.Messages().toStdString() << (log.aLogs.isEmpty() ? QString() : log.aLogs.last().join(S(" / "))).toStdString();
  // The warning naming the file, in the function log.
  ASSERT_FALSE(log.aLogs.isEmpty()) << o.t.Messages().toStdString();
  EXPECT_TRUE(log.aLogs.last().join(S(" / ")).contains(S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: ")))
      << log.aLogs.last().join(S(" / ")).toStdString();

  o.t.prompter.aMessages.clear();
  p->DevGrid->ClearSelection();
  p->mniFunkciaClick(TMZD_ELDPPrehlad::nFunkciaExport, S("Export ELDP do XML"));
  EXPECT_TRUE(o.t.Messages().contains(S("Označte prosím aspoň jeden záznam !"))) << o.t.Messages().toStdString();
  EXPECT_EQ(QDir(SYS_Global->sExePath + S("XML")).entryList({S("*_eldp_*.xml")}, QDir::Files).size(), 1);
}

// A database of 2.64.95 gets the sheets' tables, class, folder, functions, prints and
// namespace as a new one has them; upgraded again it changes nothing.
TEST(MZD_ELDPPrehlad, UpgradeBringsTheSheets) {
  TClientSession t;
  TMzdyZamestnanci m(t, 3);
  const QString sNovy = Katalog(t.owner);
  ASSERT_TRUE(sNovy.contains(S("TMZD_ELDPPrehlad")) && sNovy.contains(S("TFNC_MzdExportELDPForm")) &&
              sNovy.contains(S("skk_zakfond_sta")) && sNovy.contains(S("eldpzec")) &&
              sNovy.contains(S("TREP_MZDEvlistDochForm")))
      << sNovy.toStdString();
  t.owner.ExecScript(S("DROP TABLE ksz.mzd_eldp_polozka; DROP TABLE ksz.mzd_eldp_hlavicka;"
                       "ALTER TABLE ksz.mzd_vypocet DROP COLUMN skk_zakfond_sta;"
                       "DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (132, 133);"
                       "DELETE FROM ksz.strom WHERE zlozka = 937; DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu = 93601;"
                       "DELETE FROM ksz.vztahy WHERE cislo_vztahu = 93601; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 937;"
                       "DELETE FROM ksz.triedy WHERE cislo_triedy = 936; DELETE FROM ksz.vykaz_adresy WHERE vykaz = 'ELDP';"
                       "DELETE FROM ksz.zostavy WHERE cislo_zostavy IN (90226, 90227, 90228);"
                       "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                       "UPDATE ksz.global_param SET param_value = '2.64.95' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(t.owner), sNovy);
  UpgradujDvakrat(t, S("2.64.95"), 937, [&t] { return Katalog(t.owner); }, sNovy);
}

// The dialog of function 132 proposes today as the sending date and keeps itself
// open without an employee or without a contract of his (an employee whose
// contracts record has no line is offered one empty text, which is no contract).
TEST(MZD_ELDPPrehlad, TheCreationDialogWantsAnEmployeeAndAContract) {
  TOkno o;
  o.m.Zamestnanec(S("00002"));
  TFNC_MzdVytvorELDPForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit({}));
  EXPECT_EQ(d.DatumOdoslania(), QDate::currentDate());
  ASSERT_TRUE(TKlavesnica::Zobraz(d));
  struct TPripad {
    const char* sZamestnanec;
    const char* sSprava;
  };
  for (const TPripad& k : {TPripad{"", "Zamestnanec je povinný údaj !"},
                           TPripad{"00002", "Zmluva zamestnanca je povinný údaj !"}}) {
    SCOPED_TRACE(k.sZamestnanec);
    if (*k.sZamestnanec)
      TKlavesnica::Napis(d.DBPracovnik_refer, S(k.sZamestnanec), TKlavesnica::TOdchod::Tab);
    o.t.prompter.aMessages.clear();
    d.btnOK->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.btnOK, Qt::Key_Space);
    EXPECT_EQ(o.t.MessageTexts(), QStringList{S(k.sSprava)});
    EXPECT_TRUE(d.isVisible());
  }
  EXPECT_EQ(d.cmbZmluva->count(), 1);
  EXPECT_EQ(d.cmbZmluva->currentText(), QString());
  EXPECT_EQ(o.Pocet(), 0);
}
