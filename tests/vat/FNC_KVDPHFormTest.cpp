/*
 * Opens the export dialog of the VAT control statement through CreateFunkcia and checks its texts,
 * its proposed choice and the mode it reports, without running the export. The overview form holds
 * the dialog in frmParam, so the test works on a borrowed pointer until FreeFunkcia.
 */
#include "vat/FNC_KVDPHForm.h"

#include "support/QStringPrint.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/KVDPHClient.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// Function 126 opens its dialog as the overview opens it: it asks to go on and
// proposes to open the file in the Java e-filing client (looked at as a picture).
TEST(FNC_KVDPHForm, AsksToGoOnAndWhatToDoWithTheFile) {
  TKVDPHClient t;
  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad;
  ASSERT_TRUE(CreateFunkcia(58, 126, pPrehlad, 60)) << t.s.Messages().toStdString();
  auto* p = dynamic_cast<TFNC_KVDPHForm*>(pPrehlad->frmParam.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Export KV DPH do XML"));
  EXPECT_EQ(p->findChild<QLabel*>(QStringLiteral("lblText"))->text(),
            QStringLiteral("Nasledujúca funkcia vykoná export kontrolného výkazu DPH do súboru XML. "
                           "Skutočne chcete pokračovať?"));
  EXPECT_EQ(p->btnCancel->text(), QStringLiteral("Skonči"));
  QStringList aVolby;
  for (int i = 0; i < p->cmbEDane->count(); ++i)
    aVolby << p->cmbEDane->itemText(i);
  EXPECT_EQ(aVolby, QStringList({QStringLiteral("Otvoriť portál FSSR v prehliadači"), QStringLiteral("Otvoriť v eDane JAVA"),
                                 QStringLiteral("Len export XML súboru")}));
  EXPECT_EQ(p->cmbEDane->currentText(), QStringLiteral("Otvoriť v eDane JAVA"));
  EXPECT_EQ(p->EDaneMode(), 1);
  // The combo's index is itself the mode. Mode 1 was checked as the proposal, so starting with 2
  // makes both steps a real change.
  for (int nMode : {2, 0}) {
    p->cmbEDane->setCurrentIndex(nMode);
    EXPECT_EQ(p->EDaneMode(), nMode);
  }
  p->show();
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-export-kv-dph.png"))));
  // This comes last because p points into pPrehlad and must not be used afterwards.
  FreeFunkcia(pPrehlad);
}
