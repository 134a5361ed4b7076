/*
 * Builds the list of issued invoices and connects its function numbers to handlers. The public
 * constructor describes the columns, creates the list and then registers the functions; a class
 * that wants other columns starts from the TInaTrieda constructor and does these steps itself. The
 * handlers for the EC sales list and the interest take their input from the parameter dialog
 * frmParam and the marked records aSubjekty, and leave the work to other code.
 */
#include "invoices/issued/UCT_EPohPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"
#include "accounting/documents/UCT_SuhrnnyVykaz.h"
#include "accounting/documents/UCT_VymenaDokladov.h"
#include "invoices/issued/UCT_QRKodFaktury.h"
#include "invoices/issued/UCT_EpohUctovanie.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "invoices/issued/UCT_UrokyZOmeskania.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

TUCT_EPohPrehlad::TUCT_EPohPrehlad(TInaTrieda) {}

TUCT_EPohPrehlad::TUCT_EPohPrehlad()
    : TUCT_EPohPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = PopisZoznamu(TUCT_EpohZaznam::PopisTriedy(), QStringLiteral("ksz.pohladavky_hlavicka"));
  Zaciatok(p, {})
      .Zoznam(S("sposob_uhr_refer"), S("Spôsob úhrady"), 80)
      .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
      .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
      .Zoznam(S("opravny"), S("Opravný"), 60)
      .Zoznam(S("spec_sym"), S("Špec. symbol"), 80).Skryty()
      .Zoznam(S("d_upomienky"), S("D. upomienky"), 80).Skryty()
      .Zoznam(S("text_pred_memo"), S("Text pred položkami"), 200).Skryty()
      .Zoznam(S("text_za_memo"), S("Text za položkami"), 200).Skryty()
      .Zoznam(S("dopln"), S("Doplnkové údaje"), 200).Skryty()
      .Zoznam(S("ucet_banky_refer"), S("Účet banky 1"), 80).Skryty()
      .Zoznam(S("ucet_banky2_refer"), S("Účet banky 2"), 80).Skryty()
      .Zoznam(S("ucet_banky3_refer"), S("Účet banky 3"), 80).Skryty();
  StlpceKV(p, true);
  StlpceDPH(p, true)
      .Zoznam(S("qr_kod"), S("QR kód"), 200).Skryty()
      .Zoznam(S("d_penalizacie"), S("D. penalizácie"), 80).Skryty()
      .Zoznam(S("nevymahatelna_pohladavka"), S("Nevym. poh."), 60);
  Vytvor(p);
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
  RegisterFunkcia(nFunkciaUroky, [this] { FUrokyZOmeskania(); });
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
  // The exchange has no constant in this class: its function number is the value of the
  // enumerator.
  RegisterFunkcia(int(TUCT_VymenaDokladov::TDruh::Faktury),
                  [this] { TUCT_VymenaDokladov::Spusti(*this, TUCT_VymenaDokladov::TDruh::Faktury); });
}

// value(0) gives 0 when nothing is marked, where an index would be out of range.
void TUCT_EPohPrehlad::FSuhrnnyVykaz() { SpustiSuhrnnyVykaz(frmParam.get(), aSubjekty.value(0)); }

void TUCT_EPohPrehlad::FPrecislovanie() {
  TUCT_Precislovanie{QStringLiteral("ksz.pohladavky_hlavicka"), QStringLiteral("d_vyhotovenia"),
                     QStringLiteral("h.d_vyhotovenia"), &ObnovQRKody}
      .Spusti(*this);
}

void TUCT_EPohPrehlad::FUrokyZOmeskania() {
  // Without the dialog there are no ROZSAH and dates to read, so this is tested before the
  // selection.
  if (!frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // Takes the first positive number: marks of {0, -4, 17, 20} give invoice 17, as zero and
  // negative entries are passed over.
  const int nFaktura = [this] {
    for (int n : aSubjekty)
      if (n > 0)
        return n;
    throw EKolmar(QStringLiteral("Nie je označený ani jeden záznam !"));
  }();
  TSYS_DataSet& p = frmParam->tblParams;
  const auto datum = [&p](const char* s) { return p.FieldByName(s).AsDate(); };
  // Just "V" asks for all invoices; "N" or an empty value means the unpaid ones.
  TUCT_UrokyZOmeskania::Spusti(nFaktura, p.FieldByName(QStringLiteral("ROZSAH")).AsString() == QLatin1String("V"),
                               datum("DATUM_OD"), datum("DATUM_DO"), datum("DATUM_K"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohPrehlad);
