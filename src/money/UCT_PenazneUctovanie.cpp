#include "money/UCT_PenazneUctovanie.h"

#include "accounting/documents/UCT_DokladUctZaznam.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_JUDennik.h"
#include "system/data/SYS_SessionRoutines.h"

namespace {


// The single-entry rows of one line, as the journal takes them. A bank line moves
// bank money and its amount includes its VAT; a cash line moves cash and its amount
// is the tax base, its VAT on top.
class TRiadkyJU {
public:
  TRiadkyJU(TSYS_DataSet& h, TSYS_DataSet& p, const QDateTime& dDatum, bool bPokladna) : p(p), bPokladna(bPokladna) {
    zaklad.nDoklad = h.FieldByName("cislo_subjektu").AsInteger();
    zaklad.nRiadok = p.FieldByName("riadok").AsInteger();
    zaklad.dDatum = dDatum;
    zaklad.sText = p.FieldByName("text_r").AsString();
    zaklad.nUtvar = p.FieldByName("utvar").AsInteger();
    zaklad.nOkruh = p.FieldByName("okruh").AsInteger();
    zaklad.nDruhPV = p.FieldByName("ucet").AsInteger();
  }

  QList<TJUDennik> Riadky() {
    const QString sOp = p.FieldByName("operacia").AsString().trimmed();
    const Currency nSuma = p.FieldByName("suma_r").AsCurrency();
    if (sOp == QLatin1String("P") || sOp == QLatin1String("V")) {
      TJUDennik r = zaklad;
      (sOp == QLatin1String("P") ? Prijem(r) : Vydaj(r)) = nSuma;
      (sOp == QLatin1String("P") ? r.nVPri : r.nPPri) = nSuma;
      return {r};
    }
    const bool bPrijem = JePrijem(sOp);
    if (sOp == QLatin1String("I") || sOp == QLatin1String("U"))
      return Uhrada(bPrijem, nSuma, p.FieldByName("uct_uhrada_dph").AsCurrency());
    const Currency nDPH = p.FieldByName("dph").AsCurrency();
    if (nDPH == Currency())
      return {Riadok(bPrijem, nSuma)};
    return {DPH(bPrijem, nDPH, {}), Riadok(bPrijem, bPokladna ? nSuma : nSuma - nDPH)};
  }

private:
  TSYS_DataSet& p;
  const bool bPokladna;
  TJUDennik zaklad;

  // The money a row moves: cash of a cash desk, bank money of an account.
  Currency& Prijem(TJUDennik& r) const { return bPokladna ? r.nPHot : r.nPBan; }
  Currency& Vydaj(TJUDennik& r) const { return bPokladna ? r.nVHot : r.nVBan; }

  // The VAT row of an inflow (output VAT) or an outflow (input VAT); sDoklad names
  // the paid document in its text.
  TJUDennik DPH(bool bPrijem, const Currency& nDPH, const QString& sDoklad) const {
    TJUDennik r = zaklad;
    r.sDoklad = QStringLiteral("D");
    r.nDruhPV = GetDruhPVPreDPH(bPrijem ? QStringLiteral("Y") : QStringLiteral("V"));
    r.sText = bPrijem ? QStringLiteral("DPH na výstupe") : QStringLiteral("DPH na vstupe");
    if (!sDoklad.isEmpty())
      r.sText += QStringLiteral(" (") + sDoklad + QLatin1Char(')');
    Pohyb(r, bPrijem, nDPH);
    r.nNeov = bPrijem ? -nDPH : nDPH;
    return r;
  }

  // The line's own row of nSuma; outside the tax base whole when its kind is, a
  // loan too when its kind is the year's loan kind of its direction.
  TJUDennik Riadok(bool bPrijem, const Currency& nSuma) const {
    TJUDennik r = zaklad;
    Pohyb(r, bPrijem, nSuma);
    if (!p.FieldByName("uct_danovy_zaklad").AsBoolean() && nSuma != Currency()) {
      r.nNeov = bPrijem ? -nSuma : nSuma;
      if (r.nDruhPV > 0 && r.nDruhPV == GetDruhPVUver(bPrijem ? QStringLiteral("P") : QStringLiteral("V")))
        r.nUver = bPrijem ? nSuma : -nSuma;
    }
    return r;
  }

  // A payment of an invoice: what its payment record paid of VAT is a VAT row after
  // the line row, a payment of nothing but VAT that row alone.
  QList<TJUDennik> Uhrada(bool bPrijem, const Currency& nSuma, const Currency& nUhradaDPH) const {
    if (nSuma == nUhradaDPH)
      return {DPH(bPrijem, nSuma, p.FieldByName("parovy_refer").AsString().trimmed())};
    if (nUhradaDPH == Currency() || nSuma == Currency())
      return {Riadok(bPrijem, nUhradaDPH == Currency() ? nSuma : Currency())};
    return {Riadok(bPrijem, nSuma - nUhradaDPH), DPH(bPrijem, nUhradaDPH, {})};
  }

  void Pohyb(TJUDennik& r, bool bPrijem, const Currency& nSuma) const {
    (bPrijem ? Prijem(r) : Vydaj(r)) = nSuma;
    (bPrijem ? r.nPCel : r.nVCel) = nSuma;
  }
};

} // namespace

TSYS_ZaznamPopis RiadkyPenaznehoNaUctovanie(TSYS_ZaznamPopis p) {
  const QString sPolozka = p.Tabulka();
  const auto Registra = [&sPolozka](const char* sTabulka, const char* sStlpec) {
    return QStringLiteral("(SELECT %1 FROM ksz.%2 r WHERE r.prv_doklad = %3.cislo_subjektu "
                          "AND r.prv_riadok = %3.riadok)")
        .arg(QLatin1String(sStlpec), QLatin1String(sTabulka), sPolozka);
  };
  const auto Paroveho = [&sPolozka](const char* sVyraz) {
    return QStringLiteral("(SELECT %1 FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                          "LEFT JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = s.cislo_subjektu "
                          "LEFT JOIN ksz.zavazky_hlavicka zh ON zh.cislo_subjektu = s.cislo_subjektu "
                          "WHERE s.cislo_subjektu = %2.parovy)")
        .arg(QLatin1String(sVyraz), sPolozka);
  };
  p.Vyraz(QStringLiteral("uct_zaznam_dph"), QStringLiteral("EXISTS ") + Registra("suma_dph", "1"))
      .Vyraz(QStringLiteral("uct_zaklad"), TUCT_DokladUctZaznam::DPHRiadku(sPolozka, QStringLiteral("zaklad")))
      .Vyraz(QStringLiteral("uct_kurz_roz"), Registra("uhrady", "coalesce(r.kurz_roz, 0)"))
      .Vyraz(QStringLiteral("uct_uhrada_dph"), Registra("uhrady", "coalesce(r.uhrada_dph, 0)"))
      .Vyraz(QStringLiteral("uct_trieda_paroveho"), Paroveho("z.trieda"))
      .Vyraz(QStringLiteral("uct_ucet_paroveho"), Paroveho("coalesce(ph.ucet_faktury, zh.ucet_faktury, 0)"))
      .Vyraz(QStringLiteral("uct_typ_paroveho"), Paroveho("coalesce(ph.typ, zh.typ, '')"))
      .Vyraz(QStringLiteral("uct_danovy_zaklad"),
             QStringLiteral("coalesce((SELECT k.danzakl FROM ksz.ju_druhpv k "
                            "WHERE k.cislo_subjektu = %1.ucet), 'A') = 'A'").arg(sPolozka));
  return p;
}

TUCT_RiadokDokladu RiadokPenazneho(TSYS_DataSet& p, int nDoklad, int nUcetPenazi, int nPartner, const QDateTime& dDatum) {
  TUCT_RiadokDokladu r;
  r.nDoklad = nDoklad;
  r.nRiadok = p.FieldByName("riadok").AsInteger();
  r.sOperacia = p.FieldByName("operacia").AsString().trimmed();
  r.nKontacia = p.FieldByName("kontacia").AsInteger();
  r.nUcetDokladu = nUcetPenazi;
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

QList<TJUDennik> RiadkyPenaznehoJU(TSYS_DataSet& h, TSYS_DataSet& p, const QDateTime& dDatum, bool bPokladna) {
  return TRiadkyJU(h, p, dDatum, bPokladna).Riadky();
}
