/*
 * Builds the list of issued invoices and supplies the query extensions and row colours that the
 * other invoice lists borrow. PopisZoznamu adds joins and computed fields to a record's
 * description, the public constructor adds the columns and passes the result to Vytvor, and only
 * then are the function numbers tied to their handlers. For colours the grid calls StylRiadku,
 * which hands Hlavicka to StylRiadkuUhrady, which reads two amounts for StylUhrady to judge. The
 * handlers take the marked invoices from aSubjekty and their dialog's values from frmParam.
 */
#include "invoices/UCT_EPohPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"
#include "accounting/documents/UCT_SuhrnnyVykaz.h"
#include "invoices/UCT_QRKodFaktury.h"
#include "invoices/UCT_EpohUctovanie.h"
#include "invoices/UCT_EpohZaznam.h"
#include "system/core/SYS_ComboBoxStyle.h"
#include "invoices/UCT_UrokyZOmeskania.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <optional>

// The header table's name is the program's own, never input.
TSYS_ZaznamPopis TUCT_EPohPrehlad::PopisZoznamu(TSYS_ZaznamPopis p, const QString& sTabulka,
                                               const QStringList& aPriznaky) {
  // The subquery is a sum without GROUP BY, so it yields exactly one row for an invoice; joined ON
  // true it neither drops nor doubles the invoice, and without VAT records it gives 0. The base is
  // then the invoiced sum less that VAT: 120.00 with VAT 20.00 gives 100.00. The alias dph is also
  // used by the column lists, which read dph.dph and dph.dph_cm, so renaming it here breaks them.
  p.Spojenie(QStringLiteral("  LEFT OUTER JOIN LATERAL (SELECT coalesce(sum(d.dph), 0) AS dph, "
                            "coalesce(sum(d.dph_cm), 0) AS dph_cm FROM ksz.suma_dph d WHERE d.prv_doklad = ") +
             sTabulka + QStringLiteral(".cislo_subjektu AND d.cerpanie = 'N') dph ON true"))
      .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = ") + sTabulka +
                QStringLiteral(".partner"))
      .Vyraz(QStringLiteral("zaklad_dph"), sTabulka + QStringLiteral(".fakt_suma - dph.dph"))
      .Suma()
      .Vyraz(QStringLiteral("zaklad_dph_cm"), sTabulka + QStringLiteral(".fakt_suma_cm - dph.dph_cm"))
      .Suma()
      .Vyraz(QStringLiteral("sknazov"), QStringLiteral("op.sknazov"));
  const TSYS_ComboColumn& anoNie = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie);
  // Makes the fields je_ico, je_dic and je_icdph, whose names the column lists repeat.
  for (const char* s : {"ico", "dic", "icdph"}) {
    const QLatin1String sStlpec(s);
    // A blank number counts as missing: three spaces trim to an empty text and give 'N'. An
    // invoice without a partner has nulls from the outer join, and coalesce turns these into 'N'
    // too.
    p.Vyraz(QStringLiteral("je_") + sStlpec,
            QStringLiteral("CASE WHEN coalesce(trim(op.%1), '') <> '' THEN 'A' ELSE 'N' END").arg(sStlpec))
        .Volby(anoNie);
  }
  // An empty aPriznaky skips this loop, which suits a header whose list shows no flags.
  for (const QString& s : aPriznaky)
    p.Pole(s).Volby(anoNie);
  return p;
}

// Sets only the row colours, so a derived overview must call Vytvor itself. The lambda reads
// Hlavicka when a row is styled, not now, so it can be set before the list exists.
TUCT_EPohPrehlad::TUCT_EPohPrehlad(TInaTrieda) {
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
}

TUCT_EPohPrehlad::TUCT_EPohPrehlad()
    : TUCT_EPohPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // The suma_dph columns have no field of that name to read, so CitajAko points them at the joined
  // sums. The captions don't follow the field names: d_vyhotovenia is headed "D. prípadu" and
  // d_evidencie "D. vyhotovenia".
  Vytvor(PopisZoznamu(TUCT_EpohZaznam::PopisTriedy(), QStringLiteral("ksz.pohladavky_hlavicka"))
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("mena_refer"), S("Mena"), 50)
             .Zoznam(S("partner_refer"), S("Partner"), 80)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
             .Zoznam(S("parznak"), S("Var. symbol"), 90)
             .Zoznam(S("konst_sym_refer"), S("Konšt. sym."), 60)
             .Zoznam(S("d_dodania"), S("D. dodania"), 80)
             .Zoznam(S("d_vyhotovenia"), S("D. prípadu"), 80)
             .Zoznam(S("d_evidencie"), S("D. vyhotovenia"), 80)
             .Zoznam(S("d_splatnosti"), S("D. splatnosti"), 80)
             .Zoznam(S("nazov"), S("Text do knihy"), 200)
             .Zoznam(S("fakt_suma_cm"), S("Fakt. suma v CM"))
             .Zoznam(S("zaloha_suma_cm"), S("Záloha v CM"))
             .Zoznam(S("neuhr_suma_cm"), S("Neuhr. suma v CM"))
             .Zoznam(S("suma_cm"), S("Suma v CM"))
             .Zoznam(S("fakt_suma"), S("Fakt. suma v TM"))
             .Zoznam(S("zaloha_suma"), S("Záloha v TM"))
             .Zoznam(S("neuhr_suma"), S("Neuhr. suma v TM"))
             .Zoznam(S("suma"), S("Suma v TM"))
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
             .Zoznam(S("ucet_banky3_refer"), S("Účet banky 3"), 80).Skryty()
             .Zoznam(S("povodna_faktura_refer"), S("Pôvodná faktúra"), 90)
             .Zoznam(S("por_cislo_faktury"), S("Por. číslo do KV"), 90)
             .Zoznam(S("kod_kv"), S("Kód do KV"), 60)
             .Zoznam(S("por_cislo_pov_faktury"), S("Por. číslo pôvodnej fa."), 90)
             .Zoznam(S("datum_kv"), S("Dátum pre KV"), 80)
             .Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110)
             .Zoznam(S("je_ico"), S("Je IČO"), 50).Skryty()
             .Zoznam(S("je_dic"), S("Je DIČ"), 50).Skryty()
             .Zoznam(S("je_icdph"), S("Je IČ DPH"), 50).Skryty()
             .Zoznam(S("dph_po_platbe"), S("DPH po platbe"), 60)
             .Zoznam(S("externe_id"), S("Externé ID"), 90)
             .Zoznam(S("suma_dph"), S("DPH v TM")).Skryty().CitajAko(S("dph.dph"))
             .Zoznam(S("suma_dph_cm"), S("DPH v CM")).Skryty().CitajAko(S("dph.dph_cm"))
             .Zoznam(S("zaklad_dph"), S("Základ v TM")).Skryty()
             .Zoznam(S("zaklad_dph_cm"), S("Základ v CM")).Skryty()
             .Zoznam(S("qr_kod"), S("QR kód"), 200).Skryty()
             .Zoznam(S("d_penalizacie"), S("D. penalizácie"), 80).Skryty()
             .Zoznam(S("nevymahatelna_pohladavka"), S("Nevym. poh."), 60));
  // Registered here and not in the protected constructor, so an overview built through TInaTrieda
  // doesn't get these three functions.
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
  RegisterFunkcia(nFunkciaUroky, [this] { FUrokyZOmeskania(); });
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
}

// Compares in whole cents. With a total of 100.00, unpaid 100.00 is red, 40.00 and an overpaid
// -5.00 are green, and 0.004 rounds to zero and stays plain.
TGridRowStyle TUCT_EPohPrehlad::StylUhrady(const QVariant& vNeuhradene, const QVariant& vSuma) {
  // An amount in cents; none for a null or what is no amount.
  const auto Centy = [](const QVariant& v) -> std::optional<Currency> {
    if (v.isNull())
      return std::nullopt;
    // A value already held as Currency is rounded directly; other types go through their text, and
    // text that doesn't parse counts as no amount.
    if (v.metaType() == QMetaType::fromType<Currency>())
      return v.value<Currency>().RoundHalfUp(2);
    const std::optional<Currency> c = Currency::Parse(v.toString().trimmed());
    return c ? std::optional<Currency>(c->RoundHalfUp(2)) : std::nullopt;
  };
  const std::optional<Currency> nNeuhradene = Centy(vNeuhradene);
  // Zero is tested before equality, otherwise an invoice of 0.00 with 0.00 unpaid would turn red.
  if (!nNeuhradene || *nNeuhradene == Currency())
    return TGridRowStyle::Default;
  // A missing total is an empty optional, which equals no amount, so such a row is green.
  return *nNeuhradene == Centy(vSuma) ? TGridRowStyle::Red : TGridRowStyle::Green;
}

TGridRowStyle TUCT_EPohPrehlad::StylRiadku(int nRow) const { return StylRiadkuUhrady(Hlavicka, nRow); }

TGridRowStyle TUCT_EPohPrehlad::StylRiadkuUhrady(const TSYS_DataSet& h, int nRow) {
  const TSYS_Field* pNeuhradene = h.FindField(QStringLiteral("neuhr_suma_cm"));
  const TSYS_Field* pSuma = h.FindField(QStringLiteral("suma_cm"));
  // A list that lacks either column stays plain. Both amounts are in the invoice's currency, so
  // exchange differences don't affect the colour.
  if (!pNeuhradene || !pSuma)
    return TGridRowStyle::Default;
  return StylUhrady(h.RowValue(nRow, pNeuhradene->Index()), h.RowValue(nRow, pSuma->Index()));
}

// With nothing marked, value(0) yields 0 and that is what the called function receives.
void TUCT_EPohPrehlad::FSuhrnnyVykaz() { SpustiSuhrnnyVykaz(frmParam.get(), aSubjekty.value(0)); }

void TUCT_EPohPrehlad::FPrecislovanie() {
  // The date is given twice, as a bare column and under the alias h. ObnovQRKody is passed as the
  // follow-up that renews the payment payloads, which contain the old numbers.
  TUCT_Precislovanie{QStringLiteral("ksz.pohladavky_hlavicka"), QStringLiteral("d_vyhotovenia"),
                     QStringLiteral("h.d_vyhotovenia"), &ObnovQRKody}
      .Spusti(*this);
}

void TUCT_EPohPrehlad::FUrokyZOmeskania() {
  // Must come first, as the parameters are read through frmParam below.
  if (!frmParam)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // Takes the first positive number: marks 0, 512, 640 give 512. If there is none the lambda
  // throws, so nFaktura is positive whenever the code goes on.
  const int nFaktura = [this] {
    for (int n : aSubjekty)
      if (n > 0)
        return n;
    throw EKolmar(QStringLiteral("Nie je označený ani jeden záznam !"));
  }();
  TSYS_DataSet& p = frmParam->tblParams;
  const auto datum = [&p](const char* s) { return p.FieldByName(s).AsDate(); };
  // Only the exact value "V" of ROZSAH makes the argument true; any other value, an empty one
  // included, makes it false.
  TUCT_UrokyZOmeskania::Spusti(nFaktura, p.FieldByName(QStringLiteral("ROZSAH")).AsString() == QLatin1String("V"),
                               datum("DATUM_OD"), datum("DATUM_DO"), datum("DATUM_K"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohPrehlad);
