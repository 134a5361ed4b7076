/*
 * Holds the catalogue rows, the filter expressions and the XML templates against the code that
 * uses them. Katalog() renders two tables as one text, which the first test splits into dialogs
 * and the second compares before and after an upgrade. The third test reads the expressions itself
 * and runs each through its dialog's query, passing the condition through the global
 * SYS_FilterForm. The last opens no session and works on the source tree alone.
 */
#include "money/HlavneOkno.h"
#include "reports/analyses/REP_RozborForm.h"
#include "reports/analyses/REP_StavPohForm.h"
#include "reports/analyses/REP_StavZavForm.h"
#include "reports/analyses/RozborKlient.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QComboBox>
#include <QDir>
#include <functional>

#include <gtest/gtest.h>

namespace {

// "number|class|dialog" of the catalogue's analyses, states and lists, then their
// filter expressions.
QString Katalog(TSYS_Connection& c) {
  // The ORDER BY inside each aggregate makes two readings comparable as plain text. Over no rows
  // string_agg gives NULL, which becomes an empty string, so an empty catalogue reads as the bare
  // line break between the halves.
  return c.Value(QStringLiteral("SELECT string_agg(concat_ws('|', cislo_zostavy, cislo_triedy, param_okno), ' ' ORDER BY "
                                "cislo_zostavy) FROM ksz.zostavy WHERE cislo_zostavy BETWEEN 9501 AND 9516"))
             .toString() +
         u'\n' +
         c.Value(QStringLiteral("SELECT string_agg(concat_ws('|', form_name, vyraz_text, expression, typ), ' ' ORDER BY "
                                "form_name, vyraz_text) FROM ksz.filter_report WHERE form_name LIKE 'pRozbor%' OR form_name "
                                "IN ('TREP_StavPohForm', 'TREP_StavZavForm', 'TREP_ZoznamPartnerovForm', 'TREP_ZalohyForm')"))
             .toString();
}

} // namespace

// Every report of the catalogue rows is a registered dialog.
TEST(REP_RozboryKatalog, EveryCatalogueRowIsARegisteredDialog) {
  TClientSession t;
  const QStringList aRiadky = Katalog(t.owner).section(u'\n', 0, 0).split(u' ');
  // 9501 to 9516 are 16 numbers. The loop below judges only the rows it finds, so a missing one
  // shows here alone.
  EXPECT_EQ(aRiadky.size(), 16);
  for (const QString& s : aRiadky)
    EXPECT_TRUE(TREP_ParamRegistry::Instance().Contains(s.section(u'|', 2))) << s.toStdString();
}

// A database of 2.64.47 gets the rows and the filter expressions as a new one has
// them; upgraded again it changes nothing.
TEST(REP_RozboryKatalog, UpgradeBringsTheCatalogueRows) {
  TClientSession t;
  const QString sNovy = Katalog(t.owner);
  // The new database is the yardstick, so it must be seen to hold rows of both tables first;
  // otherwise two empty texts could match below.
  ASSERT_TRUE(sNovy.contains(QStringLiteral("9501|25|TREP_RozborForm"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(QStringLiteral("pRozborPZ1|Partner|subpartner.refer|A"))) << sNovy.toStdString();
  // The deletes repeat the conditions of Katalog(), so both of its halves become empty, and the
  // older version number gives the next start an upgrade to do.
  t.owner.ExecScript(QStringLiteral(
      "DELETE FROM ksz.zostavy WHERE cislo_zostavy BETWEEN 9501 AND 9516;"
      "DELETE FROM ksz.filter_report WHERE form_name LIKE 'pRozbor%' OR form_name IN ('TREP_StavPohForm', "
      "'TREP_StavZavForm', 'TREP_ZoznamPartnerovForm', 'TREP_ZalohyForm');"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
      "UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta'"));
  ASSERT_EQ(Katalog(t.owner), QStringLiteral("\n"));
  // The first pass starts without the rows. The second finds them in place with the version set
  // back, so a duplicated or altered row would change the text.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      // Constructing the main window runs the upgrade, hence the message is checked at once; the
      // inner block closes the window before the catalogue is read.
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Katalog(t.owner), sNovy);
    t.owner.ExecScript(QStringLiteral("UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta'"));
  }
}

// Every expression the filter windows offer names columns of its dialog's query:
// each analysis and both states run with a condition on each of their expressions.
TEST(REP_RozboryKatalog, EveryFilterExpressionFitsItsQuery) {
  TRozborKlient k(2026);
  TSYS_FilterForm filter;
  SYS_FilterForm = &filter;
  auto skus = [&](const QString& sTyp, const std::function<void()>& fData) {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT expression FROM ksz.filter_report WHERE form_name = :f ORDER BY id")};
    q->SetParam(QStringLiteral("f"), sTyp);
    q->Open();
    // Without this check a type with no expressions would skip the loop and pass unnoticed.
    EXPECT_FALSE(q->IsEmpty()) << sTyp.toStdString();
    for (q->First(); !q->Eof(); q->Next()) {
      const QString e = q->FieldByName("expression").AsString();
      // The condition holds for every row whatever the column's type, so only an unknown name can
      // upset the query: subpartner.refer becomes "(subpartner.refer IS NULL OR subpartner.refer
      // IS NOT NULL)".
      filter.sFilterString = QStringLiteral("(%1 IS NULL OR %1 IS NOT NULL)").arg(e);
      try {
        fData();
      } catch (const EKolmar& x) {
        // The failure is recorded without leaving the loop, so one run names every misfit
        // expression.
        ADD_FAILURE() << sTyp.toStdString() << " " << e.toStdString() << ": " << x.Text().toStdString();
      }
    }
  };
  TREP_RozborForm d;
  d.FormCreate();
  ASSERT_TRUE(d.FInit(25, 24));
  for (int nDruh = 0; nDruh < 4; ++nDruh) {
    d.cmbR_Zostava->setCurrentIndex(nDruh);
    // The count is read anew for each kind, as the lists differ in length: 7 groupings for kind 0,
    // one for kind 1.
    for (int n = 0; n < d.cmbR_Triedenie->count(); ++n) {
      d.cmbR_Triedenie->setCurrentIndex(n);
      d.cmbR_TriedenieChange();
      // GetTyp() is asked only after the change handler has run, so the expressions belong to the
      // grouping that Data() then queries.
      skus(filter.GetTyp(), [&d] { d.Data(); });
    }
  }
  TREP_StavPohForm poh;
  TREP_StavZavForm zav;
  for (TREP_StavFakturForm* p : {static_cast<TREP_StavFakturForm*>(&poh), static_cast<TREP_StavFakturForm*>(&zav)}) {
    p->FormCreate();
    ASSERT_TRUE(p->FInit(31, 30));
    // No documents are entered here, so the first date has no default and is filled in by hand.
    p->tblParam.Edit();
    p->tblParam.FieldByName("DATUM_OD").SetAsDateTime(QDate(2026, 1, 1).startOfDay());
    p->tblParam.Post();
    skus(p->ClassName(), [p] { p->Data(); });
  }
  // The window is local to this test, so the global pointer must not outlive it.
  SYS_FilterForm = nullptr;
}

// The templates of the analyses, the states and the lists compile: every expression
// parses and the bands stand in an order a run accepts.
TEST(REP_RozboryKatalog, EveryTemplateCompiles) {
  const QStringList aSablony =
      QDir(SourceDir() + QStringLiteral("/reports"))
          .entryList({QStringLiteral("frx_rozbor_*.xml"), QStringLiteral("frx_stav*.xml"), QStringLiteral("frx_bankucty.xml"),
                      QStringLiteral("frx_pokladne.xml"), QStringLiteral("frx_kontacie.xml"), QStringLiteral("frx_utvary.xml"),
                      QStringLiteral("frx_okruhy.xml"), QStringLiteral("frx_osnova.xml"), QStringLiteral("frx_rozvrh.xml"),
                      QStringLiteral("frx_zoznampartnerov.xml"), QStringLiteral("frx_zalohy.xml"),
                      QStringLiteral("frx_kontneroz.xml"), QStringLiteral("frx_kontnevyp.xml"),
                      QStringLiteral("frx_otvorenie_knih.xml"), QStringLiteral("frx_uzavretie_knih.xml")});
  // The two patterns must find 15 and 2 files, and 13 are named singly; a template that is absent
  // would otherwise just not be checked.
  EXPECT_EQ(aSablony.size(), 15 + 2 + 13);
  for (const QString& s : aSablony) {
    TSYS_Report report;
    try {
      report.LoadFromFile(SourceDir() + QStringLiteral("/reports/") + s);
      report.Check();
    } catch (const EKolmar& e) {
      ADD_FAILURE() << s.toStdString() << ": " << e.Text().toStdString();
    }
  }
}
