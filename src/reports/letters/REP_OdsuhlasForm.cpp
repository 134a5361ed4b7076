#include "reports/letters/REP_OdsuhlasForm.h"

#include "reports/letters/REP_OtvorenaSuma.h"
#include "reports/letters/REP_UpomienkyCisForm.h"
#include "system/core/SYS_Global.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

using TDen = TREP_OtvorenaSuma::TDen;

// The invoices of table sTabulka (aliased h) counted with sign nZnamienko as of the
// date sDatum: those issued by then whose amount, so signed, is above 0. The offer
// weighs the euro amount and, counted as they are, takes the invoices that are no
// corrections, negated the corrections; the lines weigh the amount in the
// invoice's currency, whatever the kind.
QString Doklady(const char* sTabulka, int nZnamienko, const QString& sDatum, bool bPonuka) {
  const QString h = QStringLiteral("h");
  const QString sZnam = nZnamienko > 0 ? QString() : QStringLiteral("-");
  const QString sOpravny = nZnamienko > 0 ? QStringLiteral(" AND coalesce(h.opravny, 'N') <> 'A'")
                                          : QStringLiteral(" AND h.opravny = 'A'");
  const QString sOd = QStringLiteral(" FROM %1 h").arg(QLatin1String(sTabulka));
  const QString sKde = QStringLiteral(" WHERE h.typ = 'F' AND h.d_vyhotovenia <= %1").arg(sDatum);
  const QString sUhrady = TREP_OtvorenaSuma::Uhrady(h, sDatum, TDen::Uhradeny);
  if (bPonuka)
    return QStringLiteral("SELECT h.partner, ") + sZnam + TREP_OtvorenaSuma::Suma(h) + QStringLiteral(" AS suma") +
           sOd + sUhrady + sKde + sOpravny + QStringLiteral(" AND ") + sZnam + TREP_OtvorenaSuma::Suma(h) +
           QStringLiteral(" > 0");
  return QStringLiteral("SELECT h.parznak AS varsym, s.nazov AS text, h.d_splatnosti AS d_splat, ") + sZnam +
         TREP_OtvorenaSuma::Suma(h) + QStringLiteral(" AS dlzsuma, s.refer AS doklad, h.cislo_subjektu AS id, ") +
         sZnam + TREP_OtvorenaSuma::SumaCM(h) + QStringLiteral(" AS dlzsumacm, m.refer AS mena") + sOd +
         QStringLiteral(" JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                        "LEFT JOIN ksz.subjekty m ON m.cislo_subjektu = h.mena") +
         sUhrady + sKde + QStringLiteral(" AND h.partner = :partner AND ") + sZnam + TREP_OtvorenaSuma::SumaCM(h) +
         QStringLiteral(" > 0");
}

} // namespace

TREP_OdsuhlasForm::TREP_OdsuhlasForm(const TStrana& strana)
    : TREP_PartnerListForm(QStringLiteral("odsuhlasenie"), strana.nDlzkaNazvu), strana(strana) {
  setWindowTitle(QString::fromUtf8(strana.sNazov));
  PridajPartnera();
  tblParam.AddField(QStringLiteral("DATUM_INVENT"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("DATUM_VYST"), TFieldType::Date);
  tblParam.AddField(QStringLiteral("TEXT_PRED"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("TEXT_PRED_REFER"), TFieldType::String, 30);
  tblParam.AddField(QStringLiteral("TEXT_PRED_MEMO"), TFieldType::String);
  PridajSpolocne();
  PridajBanku(20);
  PridajAdresu();
  tblParam.AddField(QStringLiteral("VEC"), TFieldType::String, 200);

  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pHlavicka = new QWidget(PanelClient);
  TSYS_FormLayout layout(pHlavicka, tblParam);
  layout.Row("Dátum inventarizácie:", Date(QStringLiteral("DATUM_INVENT")), "Dátum vystavenia:",
           Date(QStringLiteral("DATUM_VYST")))
      .Row("Vec:", Edit(QStringLiteral("VEC")))
      .Row("Úvodný text:", Lookup(QStringLiteral("TEXT_PRED_REFER")), Memo(QStringLiteral("TEXT_PRED_MEMO")));
  SpolocneRiadky(layout);
  pKlient->addWidget(pHlavicka);
  PridajRiadky(PanelClient, {btnPartner, lblPartnerRefer, lblPartnerNazov});
  StlpceRiadkov();
}

void TREP_OdsuhlasForm::Predvolby(bool) {
  Pole("DATUM_INVENT").SetAsDate(SYS_Global->GetCurDate());
  Pole("DATUM_VYST").SetAsDate(QDate::currentDate());
  Pole("VEC").SetAsString(QString::fromUtf8(strana.sVec));
  Pole("TEXT_PRED_MEMO").SetAsString(QString::fromUtf8(strana.sTextPred));
  lblPartnerRefer->clear();
  lblPartnerNazov->clear();
  btnPartner->setEnabled(true);
}

int TREP_OdsuhlasForm::VztahListu(const QString& sField) {
  return sField == QLatin1String("text_pred") ? nVztahTextPred : -1;
}

void TREP_OdsuhlasForm::AfterCiselnik(const QString& sField, int nCS) {
  TREP_PartnerListForm::AfterCiselnik(sField, nCS);
  if (sField.compare(QLatin1String("text_pred"), Qt::CaseInsensitive) == 0)
    NacitajText(nCS, "TEXT_PRED_MEMO");
}

QDate TREP_OdsuhlasForm::Datum() const { return tblParam.FieldByName("DATUM_INVENT").AsDate(); }

std::unique_ptr<TSYS_RiadkyForm> TREP_OdsuhlasForm::VytvorEditor() {
  auto p = std::make_unique<TREP_UpomienkyCisForm>(tblRiadky, this);
  p->setWindowTitle(QStringLiteral("Úprava riadkov"));
  return p;
}

QString TREP_OdsuhlasForm::Ponuka() const {
  const QString d = QStringLiteral("CAST(:date1 AS date)");
  return QStringLiteral("SELECT sum(x.suma) AS dlzsuma, p.refer AS partner_refer, p.nazov AS partner_nazov, x.partner "
                        "FROM (") +
         Doklady("ksz.pohladavky_hlavicka", strana.nZnamienkoPohladavok, d, true) + QStringLiteral(" UNION ALL ") +
         Doklady("ksz.zavazky_hlavicka", -strana.nZnamienkoPohladavok, d, true) +
         QStringLiteral(") x JOIN ksz.subjekty p ON p.cislo_subjektu = x.partner "
                        "GROUP BY x.partner, p.refer, p.nazov ORDER BY p.nazov, p.refer");
}

QString TREP_OdsuhlasForm::Riadky() const {
  const QString d = QStringLiteral("CAST(:datum AS date)");
  return Doklady("ksz.pohladavky_hlavicka", strana.nZnamienkoPohladavok, d, false) + QStringLiteral(" UNION ALL ") +
         Doklady("ksz.zavazky_hlavicka", -strana.nZnamienkoPohladavok, d, false) +
         QStringLiteral(" ORDER BY mena, varsym, d_splat, id");
}
