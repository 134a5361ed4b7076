/*
 * Builds a sample partner overview for tests to act on, and reads the outcome back. Rows are
 * selected through the overview's grid, while credits, states and handler runs are queried through
 * the owner's connection, so checks see what the tables hold and not what the grid loaded earlier.
 */
#include "system/ui/functions/FunctionFixture.h"

#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

TFunctionFixture::TFunctionFixture() {
  SampleModule::Install(session.owner);
  SampleModule::AddPartners(session.owner, 6);
  prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSMP_PartnerPrehlad"));
  prehlad->nTriedaG = SampleModule::nTrieda;
  prehlad->nZlozkaG = SampleModule::nZlozka;
  EXPECT_TRUE(prehlad->FRetrieve(QString(), false));
  // Drops whatever the setup reported, so a test counts its messages from zero.
  session.prompter.aMessages.clear();
}

// SYS_Global outlives the fixture; without this reset, a test that switched either setting on
// would pass it to the next one.
TFunctionFixture::~TFunctionFixture() {
  SYS_Global->bReadOnly = false;
  SYS_Global->SetJU(false);
}

void TFunctionFixture::Select(const QStringList& aRefers) {
  TSYS_DataSet& h = prehlad->Hlavicka;
  const int nRefer = h.FieldByName(QStringLiteral("refer")).Index();
  prehlad->DevGrid->ClearSelection();
  // A refer that no loaded row carries is skipped without an error.
  prehlad->DevGrid->SelectWhere([&](int nRow) { return aRefers.contains(h.RowText(nRow, nRefer)); });
}

int TFunctionFixture::Cislo(const QString& sRefer) {
  return session.owner
      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"),
             {{QStringLiteral("r"), sRefer}})
      .toInt();
}

QMap<QString, Currency> TFunctionFixture::Kredity() {
  const TSYS_Result r = session.owner.Exec(QStringLiteral(
      "SELECT s.refer, p.kredit FROM ksz.smp_partner p JOIN ksz.subjekty s ON s.cislo_subjektu = p.cislo_subjektu"));
  QMap<QString, Currency> m;
  // Keyed by refer: if two partners shared one, the later row would replace the earlier.
  for (int i = 0; i < r.RowCount(); ++i)
    m.insert(r.AsString(i, 0), r.AsCurrency(i, 1));
  return m;
}

QString TFunctionFixture::Stav(const QString& sRefer) {
  return session.owner
      .Value(QStringLiteral("SELECT p.stav FROM ksz.smp_partner p JOIN ksz.subjekty s "
                            "ON s.cislo_subjektu = p.cislo_subjektu WHERE s.refer = :r"),
             {{QStringLiteral("r"), sRefer}})
      .toString();
}

// Ordered by poradie, with repeats kept, so an entry noted twice appears twice.
QList<int> TFunctionFixture::Beh() {
  const TSYS_Result r = session.owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.smp_beh ORDER BY poradie"));
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << int(r.AsInteger(i, 0));
  return a;
}

QStringList TFunctionFixture::Messages() const {
  QStringList a;
  for (const auto& m : session.prompter.aMessages)
    a << m.sText;
  return a;
}
