#include "invoices/exchange/FNC_ImportPohForm.h"
#include "invoices/exchange/FNC_ImportSklKartyForm.h"
#include "invoices/exchange/FNC_ImportZavForm.h"
#include "invoices/received/UCT_EZavPrehlad.h"

#include "support/ClientSession.h"
#include "support/FunctionLog.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_DBRadioGroup.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The dialog registered under sNazov, created as the function mechanism creates it.
std::unique_ptr<TFNC_ImportKolmarForm> Dialog(const char* sNazov) {
  std::unique_ptr<TFNC_ParamForm> p = TFNC_ParamForm::Create(QString::fromLatin1(sNazov), 0);
  auto* pImport = dynamic_cast<TFNC_ImportKolmarForm*>(p.get());
  EXPECT_TRUE(pImport) << sNazov;
  if (pImport)
    p.release();
  return std::unique_ptr<TFNC_ImportKolmarForm>(pImport);
}

// A client whose first year is nPrvy, worked in 2026, keeping single-entry books or not.
class FNC_ImportKolmar : public testing::Test {
protected:
  void Klient(int nPrvy, bool bJU) {
    s.AsOwner(QStringLiteral("DELETE FROM ksz.lokal_param; INSERT INTO ksz.lokal_param (rok) "
                             "SELECT generate_series(%1, 2026)")
                  .arg(nPrvy));
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->SetJU(bJU);
  }
  void TearDown() override { SYS_Global->SetJU(false); }

  // The messages shown, each as "F:text" (failure), "W:" or "I:".
  QStringList Spravy() const {
    QStringList a;
    for (const auto& m : s.prompter.aMessages)
      a << QLatin1String(m.kind == TMsgKind::Fail ? "F:" : m.kind == TMsgKind::Warning ? "W:" : "I:") + m.sText;
    return a;
  }

  TClientSession s;
};

// The receivables and payables imports open only in the client's first year, with
// the older program of the client's kind of books chosen and the other one not to
// be chosen; the stock-card import has no choice and opens in any year.
TEST_F(FNC_ImportKolmar, OpensInTheFirstYearWithTheProgramOfTheBooks) {
  const QString sMimo = QStringLiteral("F:Import je možné vykonať len v roku počiatočných stavov klienta !");
  struct TPripad {
    const char* sDialog;
    int nPrvy;
    bool bJU;
    bool bOtvori;
    const char* sProgram; // chosen; "" for a dialog without the choice
  };
  const TPripad aPripady[] = {
      {"TFNC_ImportZavForm", 2025, true, false, ""},   {"TFNC_ImportZavForm", 2025, false, false, ""},
      {"TFNC_ImportPohForm", 2024, false, false, ""},  {"TFNC_ImportZavForm", 2026, true, true, "1"},
      {"TFNC_ImportZavForm", 2026, false, true, "2"},  {"TFNC_ImportPohForm", 2026, true, true, "1"},
      {"TFNC_ImportPohForm", 2026, false, true, "2"},  {"TFNC_ImportSklKartyForm", 2025, false, true, ""},
      {"TFNC_ImportSklKartyForm", 2026, true, true, ""},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(QStringLiteral("%1 first year %2 %3").arg(QLatin1String(p.sDialog)).arg(p.nPrvy).arg(p.bJU ? "JU" : "PU").toStdString());
    Klient(p.nPrvy, p.bJU);
    s.prompter.aMessages.clear();
    const std::unique_ptr<TFNC_ImportKolmarForm> d = Dialog(p.sDialog);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->FInit({}), p.bOtvori);
    EXPECT_EQ(Spravy(), p.bOtvori ? QStringList() : QStringList{sMimo});
    if (!p.bOtvori)
      continue;
    if (!*p.sProgram) {
      EXPECT_EQ(d->rgProgram, nullptr);
      continue;
    }
    ASSERT_NE(d->rgProgram, nullptr);
    EXPECT_EQ(d->tblParams.FieldByName(QStringLiteral("PROGRAM")).AsString(), QLatin1String(p.sProgram));
    const QList<QRadioButton*>& aVolby = d->rgProgram->Buttons();
    ASSERT_EQ(aVolby.size(), 2);
    const int nVolba = QString::fromLatin1(p.sProgram).toInt() - 1;
    EXPECT_EQ(d->rgProgram->ItemIndex(), nVolba);
    EXPECT_TRUE(aVolby[nVolba]->isEnabled());
    EXPECT_FALSE(aVolby[1 - nVolba]->isEnabled());
  }
}

// Each dialog names what it imports and from which program, and offers the choice
// of program only where both older programs kept that data.
TEST_F(FNC_ImportKolmar, CaptionsTextsAndOptions) {
  struct TPripad {
    const char *sDialog, *sNadpis, *sCo, *sProgram;
    QStringList aVolby;
  };
  const TPripad aPripady[] = {
      {"TFNC_ImportPohForm", "Import počiatočného stavu pohľadávok z KOLMAR1-2", "neuhradených pohľadávok", "KOLMAR1-2",
       {QStringLiteral("import z programu KOLMAR1 (jednoduché účtovníctvo)"),
        QStringLiteral("import z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)")}},
      {"TFNC_ImportZavForm", "Import počiatočného stavu záväzkov z KOLMAR1-2", "neuhradených záväzkov", "KOLMAR1-2",
       {QStringLiteral("Import z programu KOLMAR1 (jednoduché účtovníctvo)"),
        QStringLiteral("Import z programu KOLMAR2 (podvojné účtovníctvo, mzdy a personalistika)")}},
      {"TFNC_ImportSklKartyForm", "Import skladových kariet z progrmu KOLMAR1", "skladových kariet", "KOLMAR1", {}},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sDialog);
    const std::unique_ptr<TFNC_ImportKolmarForm> d = Dialog(p.sDialog);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(p.sNadpis));
    const QString sProgram = QString::fromLatin1(p.sProgram);
    EXPECT_EQ(d->lblText->text(),
              QStringLiteral("Nasledujúca funkcia vykoná import %1\nz programu %2. K úspešnému importu je potrebné mať\n"
                             "nainštalovaný databázový zdroj BDE, ktorý sa inštaluje spolu\ns programom %2.")
                  .arg(QString::fromUtf8(p.sCo), sProgram));
    QStringList aVolby;
    if (d->rgProgram)
      for (const QRadioButton* pVolba : d->rgProgram->Buttons())
        aVolby << pVolba->text();
    EXPECT_EQ(aVolby, p.aVolby);
  }
}

// The folder button asks for the client's folder, starting at the one typed; the
// folder chosen goes into ADRESAR, a cancelled question keeps what was there.
TEST_F(FNC_ImportKolmar, FolderButtonAsksForTheClientsFolder) {
  Klient(2026, false);
  const std::unique_ptr<TFNC_ImportKolmarForm> d = Dialog("TFNC_ImportZavForm");
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->FInit({}));
  TSYS_Field& adresar = d->tblParams.FieldByName(QStringLiteral("ADRESAR"));
  adresar.SetAsString(QStringLiteral("/data/kolmar"));
  s.prompter.aFolders = {QStringLiteral("/data/kolmar/firma7"), QString()};
  d->DBAdresar->Button()->click();
  EXPECT_EQ(adresar.AsString(), QStringLiteral("/data/kolmar/firma7"));
  EXPECT_EQ(d->DBAdresar->text(), QStringLiteral("/data/kolmar/firma7"));
  d->DBAdresar->Button()->click();
  EXPECT_EQ(adresar.AsString(), QStringLiteral("/data/kolmar/firma7"));
  EXPECT_EQ(s.prompter.aFolderQuestions, QStringList({QStringLiteral("Adresár klienta|/data/kolmar"),
                                                      QStringLiteral("Adresár klienta|/data/kolmar/firma7")}));
}

// Function 111 of the received invoices opens its dialog and, after OK, does
// nothing: it writes nothing and its run reports nothing of its own, only the
// function's end, with no function log shown.
TEST_F(FNC_ImportKolmar, PayablesImportDoesNothing) {
  Klient(2026, false);
  TFunctionLog log;
  const auto pocet = [&] {
    return s.owner.Value(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty) + "
                                        "(SELECT count(*) FROM ksz.zavazky_hlavicka)")).toInt();
  };
  const int nPred = pocet();
  TSYS_FunkciaRun run;
  run.nTrieda = 32;
  run.nFunkcia = TUCT_EZavPrehlad::nFunkciaImportZavazkov;
  run.nZlozka = 32;
  run.sNazov = QStringLiteral("Import počiatočného stavu záväzkov z KOLMAR1-2");
  run.fSubjekty = [] { return QList<int>{0}; };
  bool bDialog = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* pDialog = qobject_cast<TFNC_ImportZavForm*>(pOkno);
    ASSERT_NE(pDialog, nullptr);
    bDialog = true;
    pDialog->btnOK->click();
  });
  EXPECT_TRUE(run.Run());
  EXPECT_TRUE(bDialog);
  EXPECT_EQ(Spravy(), QStringList{QStringLiteral("I:Funkcia bola úspešne dokončená !")});
  EXPECT_EQ(log.aLogs, QList<QStringList>());
  EXPECT_EQ(pocet(), nPred);
}

} // namespace
