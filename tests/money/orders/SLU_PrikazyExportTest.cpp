#include "money/orders/FNC_ExportPrikazovForm.h"
#include "money/orders/FNC_ExportPrikazovSEPAForm.h"
#include "PrikazClient.h"
#include "money/orders/SLU_PrikazyPrehlad.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"

#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An order of one payee row at bank 1100 paid from the firm's account "01" at
// 0200; functions 57 and 128 of the orders' overview are run as the menu runs
// them.
struct TExportClient : TPrikazClient {
  TExportClient() {
    // The firm's name heads the files; no record writes the firm's card yet.
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorová firma s.r.o.') "
                                "ON CONFLICT (rok) DO UPDATE SET firma_nazov = excluded.firma_nazov"));
    TSLU_PrikazyZaznam z;
    z.Vytvor();
    nPrikaz = Prikaz(z);
    TSLU_RiadokPrikazu r = Riadok();
    r.sUcetPrijemcu = QStringLiteral("2912345609");
    r.nKodBankyPrijemcu = nTatra;
    EXPECT_TRUE(UlozRiadokPrikazu(z, r)) << s.Messages().toStdString();
  }
  ~TExportClient() { FreeFunkcia(pPrehlad); }

  // Runs function nFunkcia on the order into folder sCesta; fVolby sets the
  // dialog's options. False when the run failed.
  bool Spusti(int nFunkcia, const QString& sCesta, const std::function<void(TFNC_ParamForm&)>& fVolby = {}) {
    FreeFunkcia(pPrehlad);
    if (!CreateFunkcia(TSLU_PrikazyZaznam::nTrieda, nFunkcia, pPrehlad, nZlozka))
      return false;
    pPrehlad->aSubjekty = {nPrikaz};
    pPrehlad->nPocetSub = 1;
    TFNC_ParamForm& d = *pPrehlad->frmParam;
    if (!d.FInit(pPrehlad->aSubjekty))
      return false;
    d.findChild<QLineEdit*>(QStringLiteral("edtCesta"))->setText(sCesta);
    if (fVolby)
      fVolby(d);
    if (!d.FBeforeOK())
      return false;
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    return pPrehlad->FOstatne();
  }
  QString Cesta() {
    return Text(QStringLiteral("SELECT coalesce(cesta, '') FROM "
                               "ksz.bankove_ucty WHERE cislo_subjektu = :d"),
                nUcet);
  }
  void NastavKodBanky(const char* sKod) {
    s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET refer = :k WHERE cislo_subjektu = :b"),
                 {{QStringLiteral("k"), QString::fromLatin1(sKod)}, {QStringLiteral("b"), nVUB}});
  }

  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
  QTemporaryDir dir;
  int nPrikaz = 0;
};

} // namespace

// Function 57 writes the file of the payer bank (0200: ABO) into the chosen
// folder, which the order's own bank account remembers; the success ends the
// messages. A payer bank no layout is known for stops with its message and the
// function's failure: no file, and the folder is not remembered either.
TEST(SLU_PrikazyExport, BankFileOfThePayerBank) {
  TExportClient c;
  ASSERT_GT(c.nPrikaz, 0);
  ASSERT_TRUE(c.Spusti(TSLU_PrikazyPrehlad::nFunkciaExport, c.dir.path())) << c.s.Messages().toStdString();
  const QString sSubor = QDir(c.dir.path()).filePath(QStringLiteral("15060200.kpc"));
  EXPECT_TRUE(QFile::exists(sSubor)) << c.s.Messages().toStdString();
  EXPECT_TRUE(c.s.Messages().startsWith(QStringLiteral("Zahájenie exportu príkazu ...")))
      << c.s.Messages().toStdString();
  EXPECT_TRUE(c.s.Messages().endsWith(QStringLiteral("Export príkazu bol úspešne vykonaný !")))
      << c.s.Messages().toStdString();
  EXPECT_EQ(c.Cesta(), c.dir.path());

  QTemporaryDir iny;
  c.NastavKodBanky("8360");
  EXPECT_FALSE(c.Spusti(TSLU_PrikazyPrehlad::nFunkciaExport, iny.path()));
  EXPECT_TRUE(
      c.s.Messages().contains(QStringLiteral("Chyba pri exporte príkazu pre banku 8360 - banka nie je podporovaná ! | "
                                             "Export príkazu nebol úspešný !")))
      << c.s.Messages().toStdString();
  EXPECT_EQ(QDir(iny.path()).entryList(QDir::Files), QStringList());
  EXPECT_EQ(c.Cesta(), c.dir.path());
}

// Function 128 writes the SEPA credit transfer of the order in the chosen mode
// and remembers the folder; a payee bank without BIC refuses it with the
// writer's message, the function's own and its failure, and writes nothing.
TEST(SLU_PrikazyExport, SepaCreditTransfer) {
  TExportClient c;
  ASSERT_TRUE(c.Spusti(TSLU_PrikazyPrehlad::nFunkciaExportSEPA, c.dir.path(), [](TFNC_ParamForm& d) {
    d.findChild<QRadioButton*>(QStringLiteral("rbtReferencia"))->setChecked(true);
  })) << c.s.Messages().toStdString();
  QFile f(QDir(c.dir.path()).filePath(QStringLiteral("SEPA_0200_1506.xml")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.s.Messages().toStdString();
  const QByteArray aXml = f.readAll();
  EXPECT_TRUE(aXml.contains("<EndToEndId>2026001</EndToEndId>")) << aXml.constData();
  const QString sIBAN = c.Text(QStringLiteral("SELECT iban_prijemcu FROM ksz.prikazy_polozka "
                                              "WHERE cislo_subjektu = :d"),
                               c.nPrikaz);
  ASSERT_TRUE(sIBAN.startsWith(QStringLiteral("SK"))) << sIBAN.toStdString();
  EXPECT_TRUE(aXml.contains(QStringLiteral("<IBAN>%1</IBAN>").arg(sIBAN).toUtf8())) << aXml.constData();
  EXPECT_TRUE(c.s.Messages().endsWith(QStringLiteral("Export príkazu bol úspešne vykonaný !")))
      << c.s.Messages().toStdString();
  EXPECT_EQ(c.Cesta(), c.dir.path());

  QTemporaryDir iny;
  c.s.owner.Exec(QStringLiteral("UPDATE ksz.penazne_ustavy SET swift = NULL "
                                "WHERE cislo_subjektu = :b"),
                 {{QStringLiteral("b"), c.nTatra}});
  EXPECT_FALSE(c.Spusti(TSLU_PrikazyPrehlad::nFunkciaExportSEPA, iny.path()));
  EXPECT_TRUE(c.s.Messages().contains(QStringLiteral("Chyba pri exporte príkazu do SEPA CCT (XML) pre banku 0200 ! | "
                                                     "Export príkazu nebol úspešný !")))
      << c.s.Messages().toStdString();
  EXPECT_EQ(QDir(iny.path()).entryList(QDir::Files), QStringList());
  EXPECT_EQ(c.Cesta(), c.dir.path());
}
