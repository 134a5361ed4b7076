#include "money/HlavneOkno.h"
#include "payroll/engine/FNC_MzdVypocetForm.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/KatalogKlienta.h"
#include "support/UpgradujDvakrat.h"
#include "support/ModalWindow.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The catalogue rows of the computation: its classes, its menu node, its function
// and the statutory amounts it applies.
QString Katalog(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {"SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
          "WHERE cislo_triedy IN (912, 930, 931)",
          "SELECT string_agg(m.nazov || ':' || s.typ, ' ') FROM ksz.strom s JOIN ksz.modul m "
          "ON m.cislo_modulu = s.modul WHERE s.zlozka = 931",
          "SELECT row_to_json(f)::text FROM ksz.funkcie f WHERE cislo_funkcie = 67",
          "SELECT string_agg(rok || kod || hodnota || zdroj, E'\\n' ORDER BY rok, kod) FROM ksz.mzd_zakonne_hodnoty "
          "WHERE kod LIKE 'vypocet.%'"});
}

// Five employees of May 2026 whose pay is not computed, each with a line of the
// last computation's log; 00004 and 00005 have a main contract with a basic wage.
struct TFirma {
  TFirma() {
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    const int nZakladna = vstupy.DruhMzdy(S("101"), {{S("hod"), S("A")}, {S("fne"), S("A")}, {S("dza"), S("A")}});
    for (int i = 1; i <= 5; ++i) {
      z[i] = m.Zamestnanec(QStringLiteral("0000%1").arg(i));
      t.owner.Exec(S("INSERT INTO ksz.mzd_chyba (cislo_subjektu, pracovnik, riadok, zraz, nezraz, text, popis) "
                     "VALUES (:c, :p, 1, 12.5, 0, 'Pôžička', :popis)"),
                   {{S("c"), m.Register(912, 2026, S("chyba"))},
                    {S("p"), z[i].nPracovnik},
                    {S("popis"), QStringLiteral("Chyba %1").arg(i)}});
    }
    for (int i : {4, 5}) {
      vstupy.Zmluva(m.Zmluva(z[i], 1, S("001"), QDate(2024, 1, 1), QDate(), 40), {{S("hlavna"), S("A")}});
      m.MzdoveUdaje(z[i], 1, S("A"), 1000);
      vstupy.Prijem(z[i], 1, 5, nZakladna, Currency(1000), 21, 168);
    }
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
  }
  QString Vysledky() {
    return t.owner
        .Value(S("SELECT string_agg(p.refer || '/' || u.zmluva || ':' || trim_scale(u.h_odp), ' ' ORDER BY u.cislo_subjektu) "
                 "FROM ksz.mzd_uvazok u JOIN ksz.subjekty p ON p.cislo_subjektu = u.pracovnik"))
        .toString();
  }

  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  TMzdyVypocet vstupy{t, m};
  TMzdyZamestnanci::TZamestnanec z[6];
};

// The popis column of the dialog's log, in its order.
QStringList Chyby(TFNC_MzdVypocetForm& d) {
  QStringList a;
  for (int i = 0; i < d.QChyby.RecordCount(); ++i) {
    d.QChyby.SetRecNo(i + 1);
    a << d.QChyby.FieldByName(S("popis")).AsString();
  }
  return a;
}

} // namespace

// The clerk opens the computed pay from the payroll's menu and runs the computation:
// the dialog shows the last log and how many pays are not computed; the clerk types
// an employee's code and confirms, by Enter in the code or by Tab and Enter on OK:
// only that employee is computed and only his log line goes.
TEST(FNC_MzdVypocetForm, TheClerkComputesTheEmployeeTyped) {
  TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TFirma f;
    THlavneOkno okno(f.t.db);
    TSYS_PrehladGridForm* p = okno.Otvor(931);
    ASSERT_NE(p, nullptr) << f.t.Messages().toStdString();
    EXPECT_NE(dynamic_cast<TMZD_VypocetPrehlad*>(p), nullptr);
    EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList());
    EXPECT_FALSE(p->mniNovy->isEnabled());
    EXPECT_FALSE(p->mniVymaz->isEnabled());
    bool bDialog = false;
    OnModalWindow([&](QWidget* pOkno) {
      auto* d = qobject_cast<TFNC_MzdVypocetForm*>(pOkno);
      ASSERT_NE(d, nullptr);
      bDialog = true;
      EXPECT_EQ(d->windowTitle(), S("Výpočet miezd"));
      EXPECT_EQ(d->btnCancel->text(), S("Skonči"));
      EXPECT_EQ(d->lblVyp->text(), S("2 zamestnanci nemajú vypočítanú výplatu !"));
      EXPECT_TRUE(d->rbtVypocet->isChecked());
      EXPECT_EQ(Chyby(*d), QStringList({S("Chyba 1"), S("Chyba 2"), S("Chyba 3"), S("Chyba 4"), S("Chyba 5")}));
      TKlavesnica::Napis(d->DBPracovnik_refer, S("00005"), odchod);
      if (d->isVisible()) {
        EXPECT_EQ(Chyby(*d), QStringList({S("Chyba 5")}));
        d->btnOK->setFocus();
        QTest::keyClick(d->btnOK, Qt::Key_Return);
      }
    });
    p->mniFunkciaClick(TMZD_VypocetPrehlad::nFunkciaVypocet, S("Výpočet miezd"));
    EXPECT_TRUE(bDialog);
    EXPECT_EQ(f.t.Messages(), S("Funkcia bola úspešne dokončená !"));
    sVysledok = f.Vysledky() + S(" | ") +
                f.t.owner.Value(S("SELECT string_agg(popis, ',' ORDER BY popis) FROM ksz.mzd_chyba")).toString();
    EXPECT_EQ(sVysledok, S("00005/1:168 | Chyba 1,Chyba 2,Chyba 3,Chyba 4"));
  });
}

// Picking an employee narrows the log to his lines and clearing the pick shows all
// again; the arrow key chooses computing all again; "Skonči" computes nothing.
TEST(FNC_MzdVypocetForm, PickingAnEmployeeNarrowsTheLog) {
  TFirma f;
  THlavneOkno okno(f.t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(931);
  ASSERT_NE(p, nullptr) << f.t.Messages().toStdString();
  bool bDialog = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* d = qobject_cast<TFNC_MzdVypocetForm*>(pOkno);
    ASSERT_NE(d, nullptr);
    bDialog = true;
    TKlavesnica::Napis(d->DBPracovnik_refer, S("00004"), TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(d->tblParams.FieldByName(S("PRACOVNIK")).AsInteger(), f.z[4].nPracovnik);
    EXPECT_EQ(d->tblParams.FieldByName(S("PRACOVNIK_NAZOV")).AsString(), S("00004"));
    EXPECT_EQ(Chyby(*d), QStringList({S("Chyba 4")}));
    d->DBPracovnik_refer->setFocus();
    QTest::keyClick(d->DBPracovnik_refer, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(d->tblParams.FieldByName(S("PRACOVNIK")).AsInteger(), 0);
    EXPECT_EQ(Chyby(*d).size(), 5);
    d->rbtVypocet->setFocus();
    QTest::keyClick(d->rbtVypocet, Qt::Key_Down);
    EXPECT_TRUE(d->rbtPrepocet->isChecked());
    d->resize(900, 520);
    EXPECT_TRUE(d->grab().save(QDir::temp().filePath(S("kolmarx-vypocet-miezd.png"))));
    d->btnCancel->setFocus();
    QTest::keyClick(d->btnCancel, Qt::Key_Space);
  });
  p->mniFunkciaClick(TMZD_VypocetPrehlad::nFunkciaVypocet, S("Výpočet miezd"));
  EXPECT_TRUE(bDialog);
  EXPECT_EQ(f.Vysledky(), QString());
  EXPECT_EQ(f.t.owner.Value(S("SELECT count(*) FROM ksz.mzd_chyba")).toInt(), 5);
}

// With no employee picked the log shows every line, the count word follows the
// number of pays not computed, and nothing to count leaves the label empty.
TEST(FNC_MzdVypocetForm, TheCountOfPaysNotComputed) {
  TFirma f;
  const auto Text = [&] {
    TFNC_MzdVypocetForm d;
    d.FormCreate();
    EXPECT_TRUE(d.FInit({}));
    EXPECT_EQ(d.nAktMes, 5);
    return d.lblVyp->text();
  };
  EXPECT_EQ(Text(), S("2 zamestnanci nemajú vypočítanú výplatu !"));
  f.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  EXPECT_EQ(Text(), QString());
}

// A database of 2.64.33 gets the computation, its dialog, its records and its
// statutory amounts as a new one has them; upgraded again it changes nothing.
TEST(FNC_MzdVypocetForm, UpgradeBringsTheComputation) {
  TFirma f;
  TClientSession& t = f.t;
  const QString sNovy = Katalog(t.owner);
  ASSERT_TRUE(sNovy.contains(S("TFNC_MzdVypocetForm")) && sNovy.contains(S("TMZD_VypocetPrehlad")) &&
              sNovy.contains(S("TMZD_UvazokForm")) && sNovy.contains(S("TMZD_ChybyForm")) &&
              sNovy.contains(S("vypocet.oop_trener")) && sNovy.contains(S("Mzdy:2")))
      << sNovy.toStdString();
  t.owner.ExecScript(S("UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy = 931;"
                       "UPDATE ksz.triedy SET trieda_form = NULL WHERE cislo_triedy IN (912, 930);"
                       "DELETE FROM ksz.strom WHERE zlozka = 931;"
                       "UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie = 67;"
                       "DELETE FROM ksz.mzd_zakonne_hodnoty WHERE kod LIKE 'vypocet.%';"
                       "UPDATE ksz.global_param SET param_value = '2.64.33' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Katalog(t.owner), sNovy);
  UpgradujDvakrat(t, S("2.64.33"), 931, [&t] { return Katalog(t.owner); }, sNovy);
}
