#include "accounting/rules/UCT_RiadkyJU.h"

#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_JUDennik.h"
#include "system/data/session/SYS_SessionRoutines.h"

namespace {

class TRiadkyJU {
public:
  TRiadkyJU(TSYS_DataSet& h, TSYS_DataSet& p, const QDateTime& dDatum, TPeniazeJU peniaze) : p(p), peniaze(peniaze) {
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
    if (const TSYS_Field* m = p.FindField(QStringLiteral("mimoriadny")); m && m->AsString() == QLatin1String("A")) {
      TJUDennik r = Riadok(bPrijem, nDPH);
      r.sText = TextDPH(bPrijem);
      return {r};
    }
    if (nDPH == Currency())
      return {Riadok(bPrijem, nSuma)};
    return {DPH(bPrijem, nDPH, {}), Riadok(bPrijem, peniaze == TPeniazeJU::Banka ? nSuma - nDPH : nSuma)};
  }

private:
  TSYS_DataSet& p;
  const TPeniazeJU peniaze;
  TJUDennik zaklad;

  // The money a row moves; an internal document's row moves none, its own
  // stands in for it.
  Currency& Prijem(TJUDennik& r) const {
    return peniaze == TPeniazeJU::Hotovost ? r.nPHot : peniaze == TPeniazeJU::Banka ? r.nPBan : r.nPCel;
  }
  Currency& Vydaj(TJUDennik& r) const {
    return peniaze == TPeniazeJU::Hotovost ? r.nVHot : peniaze == TPeniazeJU::Banka ? r.nVBan : r.nVCel;
  }

  static QString TextDPH(bool bPrijem) {
    return bPrijem ? QStringLiteral("DPH na výstupe") : QStringLiteral("DPH na vstupe");
  }

  // The VAT row of an inflow (output VAT) or an outflow (input VAT); sDoklad names
  // the paid document in its text.
  TJUDennik DPH(bool bPrijem, const Currency& nDPH, const QString& sDoklad) const {
    TJUDennik r = zaklad;
    r.sDoklad = QStringLiteral("D");
    r.nDruhPV = GetDruhPVPreDPH(bPrijem ? QStringLiteral("Y") : QStringLiteral("V"));
    r.sText = TextDPH(bPrijem);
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

QString RegisterRiadkuJU(const QString& sPolozka, const char* sTabulka, const char* sStlpec) {
  return QStringLiteral("(SELECT %1 FROM ksz.%2 r WHERE r.prv_doklad = %3.cislo_subjektu AND r.prv_riadok = %3.riadok)")
      .arg(QLatin1String(sStlpec), QLatin1String(sTabulka), sPolozka);
}

TSYS_ZaznamPopis RiadkyNaUctovanieJU(TSYS_ZaznamPopis p) {
  const QString sPolozka = p.Tabulka();
  p.Vyraz(QStringLiteral("uct_uhrada_dph"), RegisterRiadkuJU(sPolozka, "uhrady", "coalesce(r.uhrada_dph, 0)"))
      .Vyraz(QStringLiteral("uct_danovy_zaklad"),
             QStringLiteral("coalesce((SELECT k.danzakl FROM ksz.ju_druhpv k "
                            "WHERE k.cislo_subjektu = %1.ucet), 'A') = 'A'").arg(sPolozka));
  return p;
}

QList<TJUDennik> RiadkyJU(TSYS_DataSet& h, TSYS_DataSet& p, const QDateTime& dDatum, TPeniazeJU peniaze) {
  return TRiadkyJU(h, p, dDatum, peniaze).Riadky();
}
