/*
 * Colours the rows of the invoice overviews by what is unpaid and builds the column lists they
 * show. PopisZoznamu adds to a header's description the joins and expressions that later columns
 * read, and the other builders append runs of columns to a description in the order they are
 * called. StlpceDPH relies on the alias dph that PopisZoznamu joins, so it belongs on a
 * description that went through it. Row colours need neuhr_suma_cm and suma_cm in the list;
 * Zaciatok puts in both, hidden or not.
 */
#include "invoices/UCT_FakturaPrehlad.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <optional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

TUCT_FakturaPrehlad::TUCT_FakturaPrehlad() {
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
}

// The header table's name is the program's own, never input.
TSYS_ZaznamPopis TUCT_FakturaPrehlad::PopisZoznamu(TSYS_ZaznamPopis p, const QString& sTabulka,
                                                  const QStringList& aPriznaky) {
  // An aggregate without GROUP BY gives exactly one row, so the lateral join neither repeats nor
  // drops an invoice that has several VAT records or none. With none the coalesce gives 0 and the
  // base equals the whole sum; with a sum of 120 and VAT of 20 the base is 100.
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
  // Each name is both the partner's column and the tail of the flag's name, as in je_ico. Null,
  // empty and blank numbers give N, and so does an invoice whose partner is not found.
  for (const char* s : {"ico", "dic", "icdph"}) {
    const QLatin1String sStlpec(s);
    p.Vyraz(QStringLiteral("je_") + sStlpec,
            QStringLiteral("CASE WHEN coalesce(trim(op.%1), '') <> '' THEN 'A' ELSE 'N' END").arg(sStlpec))
        .Volby(anoNie);
  }
  for (const QString& s : aPriznaky)
    p.Pole(s).Volby(anoNie);
  return p;
}

TSYS_ZaznamPopis& TUCT_FakturaPrehlad::Zaciatok(TSYS_ZaznamPopis& p, const TZaciatok& z) {
  p.Zoznam(S("refer"), S("Doklad"), 90)
      .Zoznam(S("stav"), S("Stav dokladu"), 90)
      .Zoznam(S("mena_refer"), S("Mena"), 50)
      .Zoznam(S("partner_refer"), S("Partner"), 80)
      .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
      .Zoznam(S("parznak"), S("Var. symbol"), 90)
      .Zoznam(S("konst_sym_refer"), S("Konšt. sym."), z.nSirkaKS)
      .Zoznam(S("d_dodania"), S("D. dodania"), 80);
  // The same field means different dates on the two sides: d_vyhotovenia is the event date of a
  // receivable, whose issue date is in d_evidencie, but the issue date of a payable, whose
  // d_evidencie comes hidden from StlpceZavazku.
  if (z.bPohladavka)
    p.Zoznam(S("d_vyhotovenia"), S("D. prípadu"), z.nSirkaVyhotovenia)
        .Zoznam(S("d_evidencie"), S("D. vyhotovenia"), 80);
  else
    p.Zoznam(S("d_vyhotovenia"), S("D. vyhotovenia"), z.nSirkaVyhotovenia);
  p.Zoznam(S("d_splatnosti"), S("D. splatnosti"), z.nSirkaSplatnosti).Zoznam(S("nazov"), S(z.sText), 200);
  // The sums in the document's currency (CM) first, then in the main one (TM).
  for (const char* sMena : {"cm", "tm"}) {
    const bool bCM = sMena[0] == 'c';
    const QString sPripona = bCM ? S("_cm") : QString();
    const QString sV = bCM ? S(" v CM") : S(" v TM");
    const struct {
      const char *sPole, *sNadpis;
      bool bVzdy;
    } aSumy[] = {{"fakt_suma", "Fakt. suma", true},
                 {"zaloha_suma", "Záloha", false},
                 {"neuhr_suma", "Neuhr. suma", true},
                 {"suma", "Suma", false}};
    for (const auto& s : aSumy) {
      p.Zoznam(S(s.sPole) + sPripona, S(s.sNadpis) + sV, z.nSirkaSumy);
      // Skryty acts on the column added last, so it has to follow its Zoznam at once. Even when
      // hidden, suma_cm stays in the list, because StylRiadkuUhrady compares with it.
      if (!s.bVzdy && !z.bVsetkySumy)
        p.Skryty();
    }
  }
  return p;
}

TSYS_ZaznamPopis TUCT_FakturaPrehlad::PopisZalohy(TSYS_ZaznamPopis p, const QString& sTabulka, bool bPohladavka) {
  // The partner is not joined here, so the short name comes from a subquery, which leaves the
  // number of rows alone and gives null for a document without a partner.
  p.Vyraz(S("sknazov"),
          S("(SELECT p.sknazov FROM ksz.obchodni_partneri p WHERE p.cislo_subjektu = ") + sTabulka + S(".partner)"));
  Zaciatok(p, {.bPohladavka = bPohladavka, .bVsetkySumy = false})
      .Zoznam(S("sposob_uhr_nazov"), S("Spôsob úhrady"), 120)
      .Zoznam(S("opravny"), S("Opravný"), 60)
      .CitajAko(S("CASE WHEN %1.opravny = 'A' THEN 'Ano' WHEN %1.opravny = 'N' THEN 'Nie' END").arg(sTabulka))
      .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
      .Zoznam(S("sknazov"), S("Skrátený názov"), 120);
  return p;
}

TSYS_ZaznamPopis& TUCT_FakturaPrehlad::StlpceKV(TSYS_ZaznamPopis& p, bool bPovodna) {
  if (bPovodna)
    p.Zoznam(S("povodna_faktura_refer"), S("Pôvodná faktúra"), 90);
  p.Zoznam(S("por_cislo_faktury"), S("Por. číslo do KV"), 90).Zoznam(S("kod_kv"), S("Kód do KV"), 60);
  if (bPovodna)
    p.Zoznam(S("por_cislo_pov_faktury"), S("Por. číslo pôvodnej fa."), 90);
  return p.Zoznam(S("datum_kv"), S("Dátum pre KV"), 80).Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110);
}

TSYS_ZaznamPopis& TUCT_FakturaPrehlad::StlpceDPH(TSYS_ZaznamPopis& p, bool bExterneId) {
  p.Zoznam(S("je_ico"), S("Je IČO"), 50).Skryty()
      .Zoznam(S("je_dic"), S("Je DIČ"), 50).Skryty()
      .Zoznam(S("je_icdph"), S("Je IČ DPH"), 50).Skryty()
      .Zoznam(S("dph_po_platbe"), S("DPH po platbe"), 60);
  if (bExterneId)
    p.Zoznam(S("externe_id"), S("Externé ID"), 90);
  return p.Zoznam(S("suma_dph"), S("DPH v TM")).Skryty().CitajAko(S("dph.dph"))
      .Zoznam(S("suma_dph_cm"), S("DPH v CM")).Skryty().CitajAko(S("dph.dph_cm"))
      .Zoznam(S("zaklad_dph"), S("Základ v TM")).Skryty()
      .Zoznam(S("zaklad_dph_cm"), S("Základ v CM")).Skryty();
}

TSYS_ZaznamPopis& TUCT_FakturaPrehlad::StlpceZavazku(TSYS_ZaznamPopis& p) {
  return p.Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
      .Zoznam(S("d_evidencie"), S("D. evidencie"), 80).Skryty()
      .Zoznam(S("d_prikazu"), S("D. príkazu"), 80).Skryty();
}

TGridRowStyle TUCT_FakturaPrehlad::StylUhrady(const QVariant& vNeuhradene, const QVariant& vSuma) {
  // An amount in cents; none for a null or what is no amount.
  const auto Centy = [](const QVariant& v) -> std::optional<Currency> {
    if (v.isNull())
      return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Currency>())
      return v.value<Currency>().RoundHalfUp(2);
    // A value of another type is read from its text; text that is no number ends like a null.
    const std::optional<Currency> c = Currency::Parse(v.toString().trimmed());
    return c ? std::optional<Currency>(c->RoundHalfUp(2)) : std::nullopt;
  };
  const std::optional<Currency> nNeuhradene = Centy(vNeuhradene);
  // Zero is tested before the total, so a document of total 0 with nothing unpaid stays plain
  // instead of turning red. Rounding comes first: 0.004 unpaid counts as settled.
  if (!nNeuhradene || *nNeuhradene == Currency())
    return TGridRowStyle::Default;
  // Of a total of 100, 100 unpaid is red, 40 is green and so is -5, an overpayment. A null total
  // equals no amount and gives green.
  return *nNeuhradene == Centy(vSuma) ? TGridRowStyle::Red : TGridRowStyle::Green;
}

TGridRowStyle TUCT_FakturaPrehlad::StylRiadku(int nRow) const { return StylRiadkuUhrady(Hlavicka, nRow); }

TGridRowStyle TUCT_FakturaPrehlad::StylRiadkuUhrady(const TSYS_DataSet& h, int nRow) {
  const TSYS_Field* pNeuhradene = h.FindField(QStringLiteral("neuhr_suma_cm"));
  const TSYS_Field* pSuma = h.FindField(QStringLiteral("suma_cm"));
  if (!pNeuhradene || !pSuma)
    return TGridRowStyle::Default;
  return StylUhrady(h.RowValue(nRow, pNeuhradene->Index()), h.RowValue(nRow, pSuma->Index()));
}
