/*
 * Takes three record classes through the same two routes: a save by code that must succeed, then
 * an edit typed into the record's window whose save must be refused. The row written by the first
 * route is kept as JSON text and compared again after the second. Each class runs in its own
 * client session, with a card inserted first for the record to refer to.
 */
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The accounting records, the yearly depreciation rows and the card archive are
// saved by code, while their shown window offers no new record nor copy and a save
// from it is refused with the table's own words and changes nothing.
TEST(MAJ_OdvodenyZaznam, SavedByCodeRefusedFromTheWindow) {
  // aPolia holds the fields set by code, sEditor the object name of the editor typed into later,
  // and sTabulka the table whose row is compared.
  struct TPripad {
    int nTrieda;
    QList<std::pair<const char*, QVariant>> aPolia;
    const char* sEditor;
    const char* sSprava;
    const char* sTabulka;
  };
  const TPripad aPripady[] = {
      {506, {{"hodnota", 100}, {"polozka", 1}}, "polozka",
       "Ručné nahrávanie a oprava účtovných dokladov majetku nie je povolené !", "ksz.maj_uctovne_doklady"},
      {507, {{"rok_vypoctu", 2026}, {"odpis", 2000}}, "rok_vypoctu", "Ručné nahrávanie a oprava odpisov nie je povolené !",
       "ksz.maj_odpisy"},
      {509, {{"archiv_rok", 2026}, {"archiv_mesiac", 3}, {"u_vst_cena", 12000}}, "archiv_mesiac",
       "Ručné nahrávanie a oprava archívu kariet nie je povolené !", "ksz.maj_archiv"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.nTrieda);
    TClientSession t;
    const int nKarta =
        t.owner.Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (508, 2026, 'K1', 'Lis') "
                        "RETURNING cislo_subjektu"))
            .toInt();
    t.AsOwner(S("INSERT INTO ksz.maj_karty (cislo_subjektu) VALUES (%1)").arg(nKarta));
    auto z = CreateTriedaZaznam(k.nTrieda);
    ASSERT_TRUE(z->FReset(k.nTrieda));
    z->Pole("karta").SetAsInteger(nKarta);
    for (const auto& [sPole, v] : k.aPolia)
      z->Hlavicka.FieldByName(S(sPole)).SetValue(v);
    ASSERT_TRUE(z->FUpdate(true)) << t.Messages().toStdString();
    // The whole row is turned into text, so a change in any column would show, not only in the
    // edited one.
    const QString sRiadok = S("SELECT row_to_json(t)::text FROM %1 t").arg(S(k.sTabulka));
    const QString sPred = t.owner.Value(sRiadok).toString();

    std::unique_ptr<TSYS_SubjektForm> f;
    ASSERT_TRUE(CreateTriedaForm(k.nTrieda, f));
    ASSERT_TRUE(f->FRetrieve(z->nCislo_subjektu));
    f->resize(760, 420);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    EXPECT_FALSE(f->mniNovy->isEnabled());
    EXPECT_FALSE(f->mniKopia->isEnabled());
    QWidget* pEditor = f->findChild<QWidget*>(S(k.sEditor));
    // Stops here if no editor has that name, because the pointer is used by the typing below.
    ASSERT_NE(pEditor, nullptr);
    // Typing gives the window a real change to save; without it, an unchanged row would prove
    // nothing about the refusal.
    TKlavesnica::Napis(pEditor, S("4"), TKlavesnica::TOdchod::Enter);
    t.prompter.aMessages.clear();
    TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(t.Messages(), S(k.sSprava));
    EXPECT_EQ(t.owner.Value(sRiadok).toString(), sPred);
    f->FCancel(false);
  }
}
