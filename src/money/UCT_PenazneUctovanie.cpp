/*
 * Prepares the lines of money documents for posting, in two halves that must match.
 * RiadkyPenaznehoNaUctovanie extends the lines' description with computed uct_ columns, and
 * RiadokPenazneho later copies those columns from the current line into the structure the line
 * rule takes. A column renamed or dropped in one half must be changed in the other too.
 */
#include "money/UCT_PenazneUctovanie.h"

#include "accounting/documents/UCT_DokladUctZaznam.h"
#include "accounting/rules/UCT_RiadkyJU.h"
#include "system/data/datasets/SYS_DataSet.h"


TSYS_ZaznamPopis RiadkyPenaznehoNaUctovanie(TSYS_ZaznamPopis p) {
  // The table name comes from the description itself, so the same subqueries fit the lines of
  // whichever document is described.
  const QString sPolozka = p.Tabulka();
  const auto Registra = [&sPolozka](const char* sTabulka, const char* sStlpec) {
    return RegisterRiadkuJU(sPolozka, sTabulka, sStlpec);
  };
  const auto Paroveho = [&sPolozka](const char* sVyraz) {
    // Both header tables are joined from the left because the paid document may be a receivable or
    // a payable; the coalesce in the expressions below takes the value from the side that has a
    // row.
    return QStringLiteral("(SELECT %1 FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                          "LEFT JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = s.cislo_subjektu "
                          "LEFT JOIN ksz.zavazky_hlavicka zh ON zh.cislo_subjektu = s.cislo_subjektu "
                          "WHERE s.cislo_subjektu = %2.parovy)")
        .arg(QLatin1String(sVyraz), sPolozka);
  };
  // EXISTS is put before the finished subquery, which therefore selects a plain 1: the column says
  // whether the line has a VAT record, not what is in it.
  p.Vyraz(QStringLiteral("uct_zaznam_dph"), QStringLiteral("EXISTS ") + Registra("suma_dph", "1"))
      .Vyraz(QStringLiteral("uct_zaklad"), TUCT_DokladUctZaznam::DPHRiadku(sPolozka, QStringLiteral("zaklad")))
      .Vyraz(QStringLiteral("uct_kurz_roz"), Registra("uhrady", "coalesce(r.kurz_roz, 0)"))
      .Vyraz(QStringLiteral("uct_trieda_paroveho"), Paroveho("z.trieda"))
      .Vyraz(QStringLiteral("uct_ucet_paroveho"), Paroveho("coalesce(ph.ucet_faktury, zh.ucet_faktury, 0)"))
      .Vyraz(QStringLiteral("uct_typ_paroveho"), Paroveho("coalesce(ph.typ, zh.typ, '')"));
  return RiadkyNaUctovanieJU(std::move(p));
}

// Works on the row p stands on and does not move it; the caller walks the lines.
TUCT_RiadokDokladu RiadokPenazneho(TSYS_DataSet& p, int nDoklad, int nUcetPenazi, int nPartner, const QDateTime& dDatum) {
  TUCT_RiadokDokladu r;
  r.nDoklad = nDoklad;
  r.nRiadok = p.FieldByName("riadok").AsInteger();
  r.sOperacia = p.FieldByName("operacia").AsString().trimmed();
  r.nKontacia = p.FieldByName("kontacia").AsInteger();
  r.nUcetDokladu = nUcetPenazi;
  // Partner, date and money account come from the caller, not from fields of the line, so each
  // kind of document can take them from where it keeps them.
  r.nPartner = nPartner;
  r.sParznak = p.FieldByName("parznak").AsString().trimmed();
  r.nSadzba = p.FieldByName("sadzba").AsInteger();
  r.nSuma = p.FieldByName("suma_r").AsCurrency();
  r.dDatum = dDatum;
  r.nParovy = p.FieldByName("parovy").AsInteger();
  r.nZalSuma = p.FieldByName("zal_suma").AsCurrency();
  r.nUcet = p.FieldByName("ucet").AsInteger();
  r.nUtvar = p.FieldByName("utvar").AsInteger();
  r.nOkruh = p.FieldByName("okruh").AsInteger();
  // This flag and the two like it below mark the VAT, paired document and payment values as
  // already filled in; each must stay together with the fields set after it.
  r.bDPHNacitana = true;
  r.bZaznamDPH = p.FieldByName("uct_zaznam_dph").AsBoolean();
  r.nZakladDPH = p.FieldByName("uct_zaklad").AsCurrency();
  r.nDPH = p.FieldByName("dph").AsCurrency();
  r.bParovyNacitany = true;
  r.nTriedaParoveho = p.FieldByName("uct_trieda_paroveho").AsInteger();
  r.nUcetParoveho = p.FieldByName("uct_ucet_paroveho").AsInteger();
  r.sTypParoveho = p.FieldByName("uct_typ_paroveho").AsString();
  r.bUhradaNacitana = true;
  r.nKurzRoz = p.FieldByName("uct_kurz_roz").AsCurrency();
  return r;
}
