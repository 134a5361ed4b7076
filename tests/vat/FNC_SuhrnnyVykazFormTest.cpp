#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "vat/FNC_SuhrnnyVykazForm.h"
#include "vat/SuhrnnyClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The dialog filled for nDoklad; null when it refused to open.
std::unique_ptr<TFNC_SuhrnnyVykazForm> Dialog(int nDoklad) {
  auto p = std::make_unique<TFNC_SuhrnnyVykazForm>();
  p->FormCreate();
  if (!p->FInit({nDoklad}))
    return {};
  return p;
}

// "ZARADIT|V_DIC|V_ICDPH|P_DIC|P_ICDPH|TROJSTRANNY|TOVAR|SLUZBY" of the dialog.
QString Hodnoty(TFNC_SuhrnnyVykazForm& f) {
  QStringList a;
  for (const char* s : {"ZARADIT", "V_DIC", "V_ICDPH", "P_DIC", "P_ICDPH", "TROJSTRANNY", "TOVAR", "SLUZBY"}) {
    const TSYS_Field& p = f.tblParams.FieldByName(QString::fromLatin1(s));
    a << (p.IsNull() ? QStringLiteral("-") : p.AsString());
  }
  return a.join(u'|');
}

QStringList Operacie(TFNC_SuhrnnyVykazForm& f) {
  QStringList a;
  for (int i = 0; i < f.DBZaradit->count(); ++i)
    a << f.DBZaradit->itemText(i);
  return a;
}

} // namespace

// A document out of the list is offered for inclusion with the partner's and the
// firm's numbers and, as goods, the bases of all its VAT records of either side;
// one without VAT records offers 0.
TEST(FNC_SuhrnnyVykazForm, ADocumentOutOfTheListProposesItsValues) {
  TSuhrnnyClient t;
  const int nPartner = t.Partner(QStringLiteral("CZ12345678"), QStringLiteral("CZ12345678"));
  const int nDoklad = t.Faktura(QDate(2026, 4, 10), nPartner);
  t.DPH(nDoklad, 1, "100.25");
  t.DPH(nDoklad, 2, "50", "VST");
  t.DPH(nDoklad, 3, "-20");
  auto p = Dialog(nDoklad);
  ASSERT_TRUE(p) << t.s.Messages().toStdString();
  EXPECT_EQ(Operacie(*p), QStringList({QStringLiteral("Zaradiť do výkazu")}));
  EXPECT_EQ(p->DBZaradit->currentText(), QStringLiteral("Zaradiť do výkazu"));
  EXPECT_EQ(Hodnoty(*p), QStringLiteral("1|2020123456|SK2020123456|CZ12345678|CZ12345678|-|130,25|-"));
  auto pBezDPH = Dialog(t.Pokladnicny("P", QDate(2026, 4, 12)));
  ASSERT_TRUE(pBezDPH);
  EXPECT_EQ(pBezDPH->tblParams.FieldByName(QStringLiteral("TOVAR")).AsCurrency(), Currency());
}

// A listed document offers removal and the preselected change with its rows'
// values; the goods kind comes from the goods row, none when only services are
// listed, so a goods amount typed then writes a goods row.
TEST(FNC_SuhrnnyVykazForm, AListedDocumentOffersChangeWithItsRows) {
  TSuhrnnyClient t;
  const int nObe = t.Faktura(QDate(2026, 4, 10)), nSluzby = t.Faktura(QDate(2026, 4, 11));
  ASSERT_TRUE(t.Funkcia52(nObe, "1", "100", "20", "3"));
  ASSERT_TRUE(t.Funkcia52(nSluzby, "1", "0", "45", "1"));
  struct TPripad {
    int nDoklad;
    QString sHodnoty;
  };
  for (const TPripad& c : {TPripad{nObe, QStringLiteral("3|2020123456|SK2020123456|2120000001|DE123456789|3|100|20")},
                           TPripad{nSluzby, QStringLiteral("3|2020123456|SK2020123456|2120000001|DE123456789||0|45")}}) {
    auto p = Dialog(c.nDoklad);
    ASSERT_TRUE(p);
    EXPECT_EQ(Operacie(*p), QStringList({QStringLiteral("Vymazať z výkazu"), QStringLiteral("Zmena údajov")}));
    EXPECT_EQ(p->DBZaradit->currentText(), QStringLiteral("Zmena údajov"));
    EXPECT_EQ(Hodnoty(*p), c.sHodnoty);
  }
}

// A missing document keeps the function from starting, with the reason.
TEST(FNC_SuhrnnyVykazForm, AMissingDocumentStopsTheFunction) {
  TSuhrnnyClient t;
  EXPECT_FALSE(Dialog(0));
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral("Chyba pri inicializácií funkcie !"))) << t.s.Messages().toStdString();
}

// Shown: the dialog of a listed document (looked at as a picture).
TEST(FNC_SuhrnnyVykazForm, ShownDialog) {
  TSuhrnnyClient t;
  const int nDoklad = t.Faktura(QDate(2026, 4, 10));
  ASSERT_TRUE(t.Funkcia52(nDoklad, "1", "1250.5", "300", "1"));
  auto p = Dialog(nDoklad);
  ASSERT_TRUE(p);
  p->show();
  QCoreApplication::processEvents();
  const QString sObrazok = QDir::tempPath() + QStringLiteral("/kolmarx-suhrnny-vykaz-dialog.png");
  EXPECT_TRUE(p->grab().save(sObrazok));
  EXPECT_TRUE(p->btnOK->isVisible());
  EXPECT_EQ(p->btnCancel->text(), QStringLiteral("Skonči"));
}
