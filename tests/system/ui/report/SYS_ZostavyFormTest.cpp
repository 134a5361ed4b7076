#include "support/SampleModule.h"
#include "support/SampleOverviews.h"
#include "support/SampleReportForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/report/LauncherFixture.h"
#include "support/ModalWindow.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

using SampleModule::nZostavaAdresy;
using SampleModule::nZostavaZoznam;

TSYS_DataSet& Params(TSYS_ZostavyForm& f) { return f.frmZost->tblParam; }
TSYS_Field& Param(TSYS_ZostavyForm& f, const char* sName) {
  return Params(f).FieldByName(QLatin1String(sName));
}

// The saved rows of the sample dialog as "name=value", by name.
QStringList SavedRows(TLauncherFixture& t) {
  const TSYS_Result r = t.session.owner.Exec(QStringLiteral(
      "SELECT obj_name || '=' || obj_value FROM ksz.zostavy_params WHERE form_name = 'SMP_PartneriReportForm' "
      "ORDER BY obj_name"));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(r.AsString(i, 0));
  return a;
}

QString PdfText(const QString& sFile) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sFile, QStringLiteral("-")});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Saved values come back by kind of control: the text, the amount written with a
// point and the decimals of its format, the check box as "1"; an empty date saves
// no row and is restored as the dialog set it, a set one as yyyymmdd.
TEST(SYS_ZostavyForm, SavesAndRestoresValuesByKindOfControl) {
  TLauncherFixture t;
  ASSERT_TRUE(t.Run(nZostavaZoznam, [](TSYS_ZostavyForm& f) {
    EXPECT_FALSE(f.frmZost->bSavedParams);
    EXPECT_TRUE(f.btnSaveParams->isEnabled());
    EXPECT_EQ(Param(f, "NADPIS").AsString(), QStringLiteral("Zoznam partnerov")) << "the dialog's own default";
    Param(f, "NADPIS").SetAsString(QStringLiteral("Odberatelia 2026"));
    Param(f, "MIN_KREDIT").SetAsCurrency(*Currency::Parse(QStringView(u"1234.5")));
    f.findChild<TSYS_DBCheckBox*>(QStringLiteral("SUCET"))->click();
    f.btnSaveParams->click();
    f.btnSkoncit->click();
  }));
  EXPECT_EQ(t.Messages(), QStringLiteral("Parametre zostavy boli uložené !"));
  EXPECT_EQ(SavedRows(t), (QStringList{QStringLiteral("MIN_KREDIT=1234.50"), QStringLiteral("NADPIS=Odberatelia 2026"),
                                       QStringLiteral("SUCET=1")}));

  // Both reports of the dialog share its saved values.
  ASSERT_TRUE(t.Run(nZostavaAdresy, [](TSYS_ZostavyForm& f) {
    EXPECT_TRUE(f.frmZost->bSavedParams);
    EXPECT_EQ(Param(f, "NADPIS").AsString(), QStringLiteral("Odberatelia 2026"));
    EXPECT_EQ(f.findChild<TSYS_DBEdit*>(QStringLiteral("NADPIS"))->text(), QStringLiteral("Odberatelia 2026"));
    EXPECT_EQ(Param(f, "MIN_KREDIT").AsCurrency(), *Currency::Parse(QStringView(u"1234.5")));
    EXPECT_TRUE(f.findChild<TSYS_DBCheckBox*>(QStringLiteral("SUCET"))->isChecked());
    EXPECT_TRUE(Param(f, "DATUM").IsNull());
    Param(f, "DATUM").SetAsDate(QDate(2026, 1, 31));
    f.btnSaveParams->click();
    f.btnSkoncit->click();
  }));
  EXPECT_TRUE(SavedRows(t).contains(QStringLiteral("DATUM=20260131"))) << SavedRows(t).join(u' ').toStdString();
  ASSERT_TRUE(t.Run(nZostavaZoznam, [](TSYS_ZostavyForm& f) {
    EXPECT_EQ(Param(f, "DATUM").AsDate(), QDate(2026, 1, 31));
    EXPECT_EQ(f.findChild<TSYS_DBDateEdit*>(QStringLiteral("DATUM"))->text(), QStringLiteral("31.01.2026"));
    // The right mouse button clears them.
    f.ClearSavedParams();
    f.btnSkoncit->click();
  }));
  EXPECT_TRUE(SavedRows(t).isEmpty());
  EXPECT_TRUE(t.Messages().endsWith(QStringLiteral("Uložené parametre zostavy boli vymazané !")));
}

// Rows saved for controls that changed since: each is skipped and its control keeps
// the dialog's default; the launcher opens without a word.
TEST(SYS_ZostavyForm, SavedRowsThatNoLongerFitAreSkipped) {
  TLauncherFixture t;
  t.session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.zostavy_params (form_name, obj_name, obj_value) VALUES "
      "('SMP_PartneriReportForm', 'MIN_KREDIT', '12,5 €'), ('SMP_PartneriReportForm', 'DATUM', '2026-01-31'), "
      "('SMP_PartneriReportForm', 'SUCET', 'A'), ('SMP_PartneriReportForm', 'ZRUSENY', 'x'), "
      "('SMP_PartneriReportForm', 'NADPIS', 'Nový nadpis')"));
  ASSERT_TRUE(t.Run(nZostavaZoznam, [](TSYS_ZostavyForm& f) {
    EXPECT_TRUE(f.frmZost->bSavedParams);
    EXPECT_EQ(Param(f, "NADPIS").AsString(), QStringLiteral("Nový nadpis"));
    EXPECT_TRUE(Param(f, "MIN_KREDIT").IsNull());
    EXPECT_TRUE(Param(f, "DATUM").IsNull());
    EXPECT_FALSE(f.findChild<TSYS_DBCheckBox*>(QStringLiteral("SUCET"))->isChecked());
    f.btnSkoncit->click();
  }));
  EXPECT_EQ(t.Messages(), QString());
}

// Margins: the defaults while none is stored, the stored ones after "Skonči"
// (0 being a margin like any other).
TEST(SYS_ZostavyForm, SkonciStoresTheMargins) {
  TLauncherFixture t;
  ASSERT_TRUE(t.Run(nZostavaZoznam, [](TSYS_ZostavyForm& f) {
    EXPECT_EQ(f.edtHore->value(), 9);
    EXPECT_EQ(f.edtVlavo->value(), 10);
    EXPECT_EQ(f.edtPocet->value(), 1);
    EXPECT_EQ(f.edtStranaOd->value(), 1);
    EXPECT_EQ(f.edtStranaDo->value(), 9999);
    f.edtHore->setValue(5);
    f.edtVlavo->setValue(0);
    f.btnSkoncit->click();
  }));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT okraj_hore || '/' || okraj_vlavo FROM ksz.zostavy WHERE cislo_zostavy = 9051")),
            QStringLiteral("5/0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.zostavy WHERE okraj_hore IS NOT NULL")), QStringLiteral("1"));
  ASSERT_TRUE(t.Run(nZostavaZoznam, [](TSYS_ZostavyForm& f) {
    EXPECT_EQ(f.edtHore->value(), 5);
    EXPECT_EQ(f.edtVlavo->value(), 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Parametre zostavy \"Zoznam partnerov\""));
    f.reject(); // Escape and the close box store them the same way
  }));
  EXPECT_EQ(t.Messages(), QString());
}

// Ticking "predvolená" on B while A is the default leaves B the only default;
// unticking it leaves the class without one. Other classes keep theirs.
TEST(SYS_ZostavyForm, DefaultFlagMovesToOneReport) {
  TLauncherFixture t;
  t.session.AsOwner(QStringLiteral("INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, predvoleny) "
                                   "VALUES (9070, 9002, 'Iná trieda', 'A')"));
  const QString sDefaults = QStringLiteral(
      "SELECT string_agg(cislo_zostavy::text, ',' ORDER BY cislo_zostavy) FROM ksz.zostavy WHERE predvoleny = 'A' "
      "AND cislo_triedy >= 9000");
  ASSERT_EQ(t.Text(sDefaults), QStringLiteral("9051,9070"));
  ASSERT_TRUE(t.Run(nZostavaAdresy, [](TSYS_ZostavyForm& f) {
    EXPECT_FALSE(f.chkPredvolena->isChecked());
    f.chkPredvolena->click();
    f.btnSkoncit->click();
  }));
  EXPECT_EQ(t.Text(sDefaults), QStringLiteral("9052,9070"));
  ASSERT_TRUE(t.Run(nZostavaAdresy, [](TSYS_ZostavyForm& f) {
    EXPECT_TRUE(f.chkPredvolena->isChecked());
    f.chkPredvolena->click();
    f.btnSkoncit->click();
  }));
  EXPECT_EQ(t.Text(sDefaults), QStringLiteral("9070"));
  EXPECT_EQ(t.Messages(), QString());
}

// A report the catalogue lacks, and one whose dialog is not registered: one message
// each, the host left clean, and the launcher still runs the next report.
TEST(SYS_ZostavyForm, MissingReportOrDialogIsReportedAndTheLauncherStaysUsable) {
  TLauncherFixture t;
  t.session.AsOwner(QStringLiteral("INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, param_okno) "
                                   "VALUES (9060, 9001, 'Stará zostava', 'TREP_ZrusenaForm')"));
  const struct {
    int nZostava;
    QString sMessage;
  } aCases[] = {
      {9999, QStringLiteral("Zostava č. 9999 neexistuje v databáze !")},
      {9060, QStringLiteral("Chyba pri zobrazení zostavy !\r\rChybové hlásenie:\rZostava nie je implementovaná !")},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.nZostava);
    t.session.prompter.aMessages.clear();
    SYS_ZostavaLauncher()(SampleModule::nTrieda, SampleModule::nZlozka, c.nZostava, {}, 0);
    EXPECT_EQ(t.Messages(), c.sMessage);
    EXPECT_EQ(t.host.frmParam, nullptr);
    EXPECT_FALSE(t.host.OnClickObject);
    t.session.prompter.aMessages.clear();
    bool bDialog = false;
    ASSERT_TRUE(t.Run(nZostavaZoznam, [&](TSYS_ZostavyForm& f) {
      bDialog = t.host.frmParam == f.frmZost.get() && bool(t.host.OnClickObject);
      f.btnSkoncit->click();
    }));
    EXPECT_TRUE(bDialog) << "the host points at the running dialog";
    EXPECT_EQ(t.Messages(), QString());
  }
}

// A read-only session writes neither margins, nor the default flag, nor parameters.
TEST(SYS_ZostavyForm, ReadOnlySessionSavesNothing) {
  TLauncherFixture t;
  SYS_Global->bReadOnly = true;
  ASSERT_TRUE(t.Run(nZostavaAdresy, [](TSYS_ZostavyForm& f) {
    EXPECT_FALSE(f.btnSaveParams->isEnabled());
    Param(f, "NADPIS").SetAsString(QStringLiteral("Iný"));
    f.btnSaveParamsClick();
    f.edtHore->setValue(3);
    f.chkPredvolena->click();
    f.btnSkoncit->click();
  }));
  EXPECT_TRUE(SavedRows(t).isEmpty());
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.zostavy WHERE okraj_hore IS NOT NULL")), QStringLiteral("0"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(cislo_zostavy::text, ',') FROM ksz.zostavy WHERE predvoleny = 'A' "
                                   "AND cislo_triedy >= 9000")),
            QStringLiteral("9051"));
  EXPECT_EQ(t.Messages(), QString());
}

// The overview's print button runs the class's default report; "Tlač do PDF" writes
// the marked partners, and only those, under the proposed export name.
TEST(SYS_ZostavyForm, PrintButtonRunsTheDefaultReportToPdf) {
  TLauncherFixture t;
  TSMP_PartnerPrehlad prehlad;
  prehlad.nTriedaG = SampleModule::nTrieda;
  prehlad.nZlozkaG = SampleModule::nZlozka;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  const QStringList aMarked{QStringLiteral("P00002"), QStringLiteral("P00005")};
  const int nRefer = prehlad.Hlavicka.FieldByName(QStringLiteral("refer")).Index();
  prehlad.DevGrid->SelectWhere([&](int nRow) { return aMarked.contains(prehlad.Hlavicka.RowText(nRow, nRefer)); });
  const QString sPdf = t.home.File(QStringLiteral("zoznam.pdf"));
  t.session.prompter.aSaveFiles = {sPdf};
  t.session.prompter.aMessages.clear();
  bool bShown = false;
  OnModalWindow([&](QWidget* w) {
    auto* pForm = qobject_cast<TSYS_ZostavyForm*>(w);
    ASSERT_NE(pForm, nullptr);
    bShown = true;
    EXPECT_EQ(pForm->frmZost->aSubjekty, (QList<int>{t.Cislo(aMarked[0]), t.Cislo(aMarked[1])}));
    EXPECT_EQ(pForm->frmZost->nPocetSub, 2);
    EXPECT_EQ(pForm->frmZost->sTempPDFName, QStringLiteral("zoznam_partnerov"));
    EXPECT_TRUE(pForm->btnDesign->isEnabled()) << "the dialog offers every output";
    pForm->btnDesign->click();
    EXPECT_FALSE(pForm->isVisible()) << "one run closes the launcher";
    if (pForm->isVisible())
      pForm->reject();
  });
  prehlad.mniTlacClick();
  ASSERT_TRUE(bShown);
  EXPECT_EQ(t.Messages(), QString());
  EXPECT_EQ(t.host.nTyp, 3);
  ASSERT_EQ(t.session.prompter.aSaveQuestions.size(), 1);
  const QString sProposed = t.session.prompter.aSaveQuestions[0].section(u'|', 1, 1);
  EXPECT_TRUE(sProposed.startsWith(t.home.File(QStringLiteral("export/zoznam_partnerov_")))) << sProposed.toStdString();
  EXPECT_TRUE(sProposed.endsWith(QStringLiteral(".pdf")));
  const QString sText = PdfText(sPdf);
  ASSERT_FALSE(sText.isEmpty());
  // One line per partner printed: its code, its name, its town.
  QStringList aPrinted;
  for (const QString& sLine : sText.split(u'\n'))
    if (sLine.contains(QStringLiteral("Partner ")))
      aPrinted.append(sLine.simplified().section(u' ', 0, 2));
  EXPECT_EQ(aPrinted, (QStringList{QStringLiteral("P00002 Partner 2"), QStringLiteral("P00005 Partner 5")}))
      << sText.toStdString();
}

// "Na obrazovku" shows the preview; a click on the printed reference opens that
// record, also after the launcher has closed.
TEST(SYS_ZostavyForm, PreviewClickOnReferenceOpensTheRecord) {
  TLauncherFixture t;
  const int nAktualny = t.Cislo(QStringLiteral("P00003"));
  ASSERT_TRUE(t.Run(
      nZostavaZoznam,
      [](TSYS_ZostavyForm& f) {
        f.edtHore->setValue(7);
        f.btnObrazovka->click();
      },
      {nAktualny}, nAktualny));
  EXPECT_EQ(t.Messages(), QString());
  EXPECT_EQ(t.host.nTyp, 1);
  EXPECT_EQ(t.host.pParam.pHore, 7);
  ASSERT_FALSE(t.host.pPreview.isNull());
  std::unique_ptr<TSYS_ReportPreview> pPreview(t.host.pPreview.data());
  const auto& aItems = pPreview->Report().aSheets.at(0).aItems;
  const auto it = std::find_if(aItems.begin(), aItems.end(), [](const auto& i) { return i.sName == QLatin1String("Aktualny"); });
  ASSERT_NE(it, aItems.end());
  EXPECT_EQ(it->sText, QStringLiteral("Aktuálny: P00003"));
  const auto itNazov = std::find_if(aItems.begin(), aItems.end(), [](const auto& i) { return i.sName == QLatin1String("DNazov"); });
  ASSERT_NE(itNazov, aItems.end());
  EXPECT_FALSE(pPreview->ClickAt(0, itNazov->rect.center())) << "a plain object opens nothing";
  EXPECT_TRUE(pPreview->ClickAt(0, it->rect.center()));
  EXPECT_EQ(t.aOpened, QList<int>{nAktualny});
}

// The launcher as the user sees it, with the sample dialog embedded.
TEST(SYS_ZostavyForm, Screenshot) {
  TLauncherFixture t;
  ASSERT_TRUE(t.Run(nZostavaZoznam, [](TSYS_ZostavyForm& f) {
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("report-launcher.png"))));
    EXPECT_GE(f.width(), f.TlacPanel->width() + f.frmZost->PanelClient->width());
    f.btnSkoncit->click();
  }));
}
