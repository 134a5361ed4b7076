#include "money/AdvanceClient.h"

#include "money/advances/UCT_PreddavokZaznam.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

// A tax document of advance nZaloha saved by code through the class's record: the
// advance as its pick gives it, one line with the input code.
bool Uloz(TAdvanceClient& t, TUCT_PreddavokZaznam& z, int nZaloha) {
  if (!z.FReset(TAdvanceClient::nZlozka))
    return false;
  z.Pole("nazov").SetAsString(QStringLiteral("Záloha na tovar"));
  z.Pole("d_vyhotovenia").SetAsDate(QDate(2026, 5, 12));
  if (nZaloha > 0 && !z.NacitajZalohu(nZaloha))
    return false;
  z.Pole("zaloha").SetAsInteger(nZaloha);
  if (!z.FResetPolozka())
    return false;
  z.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(t.nKodVst);
  return z.FUpdate(true);
}

std::unique_ptr<TUCT_PreddavokZaznam> Zaznam() {
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TAdvanceClient::nTrieda);
  if (!dynamic_cast<TUCT_PreddavokZaznam*>(p.get()))
    return {};
  return std::unique_ptr<TUCT_PreddavokZaznam>(static_cast<TUCT_PreddavokZaznam*>(p.release()));
}

const QString sStav = QStringLiteral(
    "SELECT concat_ws('|', h.typ, h.stav, h.zaklad::numeric(19,2), h.dph::numeric(19,2), h.suma::numeric(19,2), "
    "h.parznak, h.d_dodania, p.suma_r::numeric(19,2), p.text_r, s.strana, s.dph_mesiac, s.dph::numeric(19,2)) "
    "FROM ksz.preddavky_hlavicka h JOIN ksz.preddavky_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
    "JOIN ksz.suma_dph s ON s.prv_doklad = h.cislo_subjektu WHERE h.cislo_subjektu = :d");

} // namespace

// Code saves a tax document through the class's record alone and builds no widget:
// the advance gives the header, the line its gross amount, the VAT record splits it
// and the advance takes the document.
TEST(UCT_PreddavokZaznam, SavesWithoutAWidget) {
  TAdvanceClient t;
  const int nZaloha = t.Zaloha({"120", "120"});
  ASSERT_GT(TCreatedWidgets::RecordForm(TAdvanceClient::nTrieda), 0) << "the count sees the form's widgets";
  const TCreatedWidgets created;
  const std::unique_ptr<TUCT_PreddavokZaznam> z = Zaznam();
  ASSERT_TRUE(z);
  ASSERT_TRUE(Uloz(t, *z, nZaloha)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sStav, z->nCislo_subjektu),
            QStringLiteral("U|Z|100.00|20.00|120.00|2026001|2026-05-10|120.00|Záloha na tovar|VST|005|20.00"));
  EXPECT_EQ(z->DatumDPH(), QDate()) << "a saved document settles its VAT date afresh";
  EXPECT_EQ(t.StavZalohy(nZaloha), QStringLiteral("%1|20.00|%2").arg(z->nCislo_subjektu).arg(t.nKodVst));
  EXPECT_EQ(created.Count(), 0);
}

// A new tax document of a received or a provided advance takes the session's working
// date (14 May 2026), not the clock's, as its rate date, case date and issue date; the
// delivery date stays empty until an advance is picked.
TEST(UCT_PreddavokZaznam, NewDocumentTakesTheWorkingDate) {
  for (const bool bPrijata : {true, false}) {
    SCOPED_TRACE(bPrijata ? "prijatá" : "poskytnutá");
    TAdvanceClient t(bPrijata);
    const std::unique_ptr<TSYS_Zaznam> z = CreateTriedaZaznam(t.nTriedaD);
    ASSERT_TRUE(z);
    ASSERT_TRUE(z->FReset(t.nZlozkaD)) << t.s.Messages().toStdString();
    for (const char* s : {"datum_kurzu", "d_vyhotovenia", "d_evidencie"})
      EXPECT_EQ(z->Pole(s).AsDate(), QDate(2026, 5, 14)) << s;
    EXPECT_TRUE(z->Pole("d_dodania").IsNull());
    EXPECT_EQ(z->Pole("typ").AsString(), bPrijata ? QStringLiteral("I") : QStringLiteral("U"));
  }
}

// Refusals by the record alone leave nothing of the document written, and the
// advance as it was.
TEST(UCT_PreddavokZaznam, RefusalsWriteNothing) {
  const struct {
    const char* sNazov;
    bool bZaloha;
    bool bObsadena; // another tax document took the advance first
    const char* sSprava;
  } aCases[] = {
      {"bez zálohy", false, false, "Doklad zálohy je povinný údaj !"},
      {"záloha s daňovým dokladom", true, true, "Záloha Z0001 už má daňový doklad alebo bola čerpaná !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TAdvanceClient t;
    const int nZaloha = t.Zaloha(t.Zaloha100());
    int nPrvy = 0;
    if (c.bObsadena) {
      const std::unique_ptr<TUCT_PreddavokZaznam> prvy = Zaznam();
      ASSERT_TRUE(prvy && Uloz(t, *prvy, nZaloha)) << t.s.Messages().toStdString();
      nPrvy = prvy->nCislo_subjektu;
    }
    const QString sPred = t.StavZalohy(nZaloha);
    const std::unique_ptr<TUCT_PreddavokZaznam> z = Zaznam();
    ASSERT_TRUE(z);
    t.s.prompter.aMessages.clear();
    EXPECT_FALSE(Uloz(t, *z, c.bZaloha ? nZaloha : 0));
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.preddavky_hlavicka WHERE cislo_subjektu <> :d"), nPrvy),
              QStringLiteral("0"));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.suma_dph WHERE prv_doklad <> :d"), nPrvy),
              QStringLiteral("0"));
    EXPECT_EQ(t.StavZalohy(nZaloha), sPred);
  }
}
