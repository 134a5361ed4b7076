#include "reports/vat/REP_DPH_Napocet_PodkladyForm.h"

#include "system/core/SYS_DateRoutines.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_TextRoutines.h"
#include "system/core/SYS_WaitCursor.h"
#include "system/data/SYS_Query.h"
#include "system/data/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

QRadioButton* Prepinac(const char* sMeno, const QString& sText, QWidget* pRodic) {
  auto* p = new QRadioButton(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

QCheckBox* Zaskrtnutie(const char* sMeno, const QString& sText, QWidget* pRodic) {
  auto* p = new QCheckBox(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

void Pole(TSYS_DataSet& t, const char* sMeno, TFieldType nTyp, int nDlzka = 0) {
  t.AddField(QLatin1String(sMeno), nTyp, nDlzka);
}

} // namespace

TREP_DPH_Napocet_PodkladyForm::TREP_DPH_Napocet_PodkladyForm() {
  setObjectName(QStringLiteral("REP_DPH_Napocet_PodkladyForm"));
  setWindowTitle(QStringLiteral("Podklady pre DPH (od 1.1.2016)"));
  tblParam.AddField(QStringLiteral("KOD_DPH"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("KOD_DPH_REFER"), TFieldType::String, 30);

  // Amounts stay exact (Currency) from the function to the print.
  for (const char* s : {"REFER"})
    Pole(tblDPH, s, TFieldType::String, 30);
  Pole(tblDPH, "DATUM", TFieldType::DateTime);
  Pole(tblDPH, "NAZOV", TFieldType::String, 40);
  for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH", "PERCENTO"})
    Pole(tblDPH, s, TFieldType::Currency);
  Pole(tblDPH, "RIADOK", TFieldType::String, 4);
  Pole(tblDPH, "SADZBA", TFieldType::String, 30);
  Pole(tblDPH, "OPRAVNY", TFieldType::String, 1);
  Pole(tblDPH, "RIADOK2", TFieldType::String, 4);
  for (const char* s : {"ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
    Pole(tblDPH, s, TFieldType::Currency);
  Pole(tblDPH, "MENA_REFER", TFieldType::String, 30);
  for (const char* s : {"DODATOCNE", "DPH_PO_PLATBE", "ODSEK"})
    Pole(tblDPH, s, TFieldType::String, 1);
  tblDPH.CreateDataSet();
  Pole(tblSumar, "REFER", TFieldType::String, 30);
  Pole(tblSumar, "NAZOV", TFieldType::String, 100);
  Pole(tblSumar, "RIADOK", TFieldType::String, 4);
  for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH", "ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
    Pole(tblSumar, s, TFieldType::Currency);
  tblSumar.CreateDataSet();

  auto* pKlient = new QVBoxLayout(PanelClient);
  lblTitle = new QLabel(PanelClient);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
  pKlient->addWidget(lblTitle);
  auto* pTlacit = new QGroupBox(QStringLiteral("  Tlačiť  "), PanelClient);
  pKlient->addWidget(pTlacit);
  auto* pBox = new QVBoxLayout(pTlacit);
  // Each pair in a panel of its own, so that they are two radio groups.
  auto* pStrana = new QWidget(pTlacit);
  auto* pStranaL = new QHBoxLayout(pStrana);
  pStranaL->setContentsMargins(0, 0, 0, 0);
  rbtVstup = Prepinac("rbtVstup", QStringLiteral("DPH na vstupe"), pStrana);
  rbtVstup->setChecked(true);
  rbtVystup = Prepinac("rbtVystup", QStringLiteral("DPH na výstupe"), pStrana);
  pStranaL->addWidget(rbtVstup);
  pStranaL->addWidget(rbtVystup);
  pStranaL->addStretch();
  pBox->addWidget(pStrana);
  chkLenKoef = Zaskrtnutie("chkLenKoef", QStringLiteral("tlačiť len doklady prepočítané koeficientom"), pTlacit);
  pBox->addWidget(chkLenKoef);
  auto* pKod = new QWidget(pTlacit);
  auto* pKodL = new QVBoxLayout(pKod);
  pKodL->setContentsMargins(0, 0, 0, 0);
  rbtKodDPHTuz = Prepinac("rbtKodDPHTuz", QStringLiteral("tlačiť len doklady s kódom DPH pre SK"), pKod);
  rbtKodDPHTuz->setChecked(true);
  pKodL->addWidget(rbtKodDPHTuz);
  auto* pZahr = new QHBoxLayout;
  rbtKodDPHZahr = Prepinac("rbtKodDPHZahr", QStringLiteral("tlačiť len doklady pre kód DPH:"), pKod);
  pZahr->addWidget(rbtKodDPHZahr);
  auto* pLookup = new QWidget(pKod);
  TSYS_FormLayout(pLookup, tblParam).Row(Lookup(QStringLiteral("KOD_DPH_REFER")).Do(DBKod_dph_refer));
  pZahr->addWidget(pLookup);
  pKodL->addLayout(pZahr);
  pBox->addWidget(pKod);
  chkTlacitCM = Zaskrtnutie("chkTlacitCM", QStringLiteral("tlačiť doklady v cudzej mene"), pTlacit);
  pBox->addWidget(chkTlacitCM);
  pKlient->addStretch();
  connect(rbtKodDPHTuz, &QRadioButton::clicked, this, [this] { rbtKodDPHTuzClick(); });
  connect(rbtKodDPHZahr, &QRadioButton::clicked, this, [this] { rbtKodDPHZahrClick(); });
}

QString TREP_DPH_Napocet_PodkladyForm::FormatRiadok(int nRiadok) {
  QString s = QString::number(nRiadok);
  if (nRiadok > 1000) {
    static const QString sPismena = QStringLiteral("abcde");
    const int nPismeno = s.size() > 3 ? s.at(3).digitValue() : 0;
    s = s.mid(1, 2) + (nPismeno >= 1 && nPismeno <= 5 ? QString(sPismena.at(nPismeno - 1)) : QString());
  }
  if (s.size() == 1 && s != QLatin1String("0"))
    s.prepend(u'0');
  return s;
}

QString TREP_DPH_Napocet_PodkladyForm::Procedura(int nRok, int nMesiac, int nStvrtrok) {
  if (nRok >= 2026 || (nRok == 2025 && (nMesiac >= 7 || nStvrtrok >= 3)))
    return QStringLiteral("ksz.up_napocet_dph_podklady_20250701");
  if (nRok >= 2021)
    return QStringLiteral("ksz.up_napocet_dph_podklady_20210101");
  return QStringLiteral("ksz.up_napocet_dph_podklady_20160101");
}

bool TREP_DPH_Napocet_PodkladyForm::Ponechat(const QString& sKod, bool bZahr, const QString& sVybrany) {
  if (bZahr)
    return sKod == sVybrany || sKod == sVybrany + QStringLiteral("OPR");
  return !IsFirstUpperLetter(sKod);
}

int TREP_DPH_Napocet_PodkladyForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  const int n = TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
  return sField.toLower() == QLatin1String("kod_dph") ? nVztahKoduDPH : n;
}

bool TREP_DPH_Napocet_PodkladyForm::BeforeCiselnik(const QString& sField) {
  const bool b = TREP_ParamForm::BeforeCiselnik(sField);
  // The side is a bound value (the pick list's SQL never carries it as text).
  if (b && sField == QLatin1String("kod_dph"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND k.strana = :kod_dph_strana)"),
                      {{QStringLiteral("kod_dph_strana"), Strana()}});
  return b;
}

void TREP_DPH_Napocet_PodkladyForm::rbtKodDPHTuzClick() {
  if (rbtKodDPHTuz->isChecked())
    DisableCiselnik(DBKod_dph_refer);
}

void TREP_DPH_Napocet_PodkladyForm::rbtKodDPHZahrClick() {
  if (rbtKodDPHZahr->isChecked())
    EnableCiselnik(DBKod_dph_refer);
}

bool TREP_DPH_Napocet_PodkladyForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (SYS_Global->sRok.toInt() < 2016) {
    SYS_Error->SetFail(QStringLiteral("Do 31.12.2015 používajte prosím zostavu \"Evidencia DPH\" -> "
                                      "\"Podklady pre DPH (do 31.12.2015)\" !"));
    return false;
  }
  DisableCiselnik(DBKod_dph_refer);
  if (nSubjektAkt < 1) {
    lblTitle->setText(QStringLiteral("Nie je označený záznam podkladov pre DPH !"));
    return true;
  }
  lblTitle->setText(GetNazovSubjektu(nSubjektAkt));
  nObdobieStvrtrok = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_stvrtrok")));
  nObdobieMesiac = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_mesiac")));
  return true;
}

void TREP_DPH_Napocet_PodkladyForm::VFocus() {
  TREP_ParamForm::VFocus();
  VSetFocus(rbtVstup);
}

QString TREP_DPH_Napocet_PodkladyForm::Strana() const {
  return rbtVstup->isChecked() ? QStringLiteral("VST") : QStringLiteral("VYS");
}

void TREP_DPH_Napocet_PodkladyForm::NacitajRiadky() {
  const bool bZahr = rbtKodDPHZahr->isChecked();
  const QString sVybrany = tblParam.FieldByName(QStringLiteral("KOD_DPH_REFER")).AsString();
  // The name comes from the fixed table of Procedura, never from outside input.
  const QString sProcedura = Procedura(SYS_Global->sRok.toInt(), nObdobieMesiac, nObdobieStvrtrok);
  const auto otvor = [&](int nSumar) {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT * FROM ") + sProcedura +
                         QStringLiteral("(:cislo_subjektu, :strana, :sumar, :len_koef)")};
    q->SetParam(QStringLiteral("cislo_subjektu"), nSubjektAkt);
    q->SetParam(QStringLiteral("strana"), Strana());
    q->SetParam(QStringLiteral("sumar"), nSumar);
    q->SetParam(QStringLiteral("len_koef"), chkLenKoef->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    q->Open();
    return q;
  };
  const auto kopiruj = [](TSYS_DataSet& q, TSYS_DataSet& t, const char* s) {
    t.FieldByName(QLatin1String(s)).SetAsCurrency(q.FieldByName(QLatin1String(s)).AsCurrency());
  };
  const auto text = [](TSYS_DataSet& q, TSYS_DataSet& t, const char* s) {
    t.FieldByName(QLatin1String(s)).SetAsString(q.FieldByName(QLatin1String(s)).AsString());
  };
  tblDPH.Close();
  tblDPH.CreateDataSet();
  {
    auto q = otvor(0);
    const bool bCM = q->FindField(QStringLiteral("ZAKLAD_CM")) != nullptr;
    for (q->First(); !q->Eof(); q->Next()) {
      if (!Ponechat(q->FieldByName(QStringLiteral("SADZBA")).AsString(), bZahr, sVybrany))
        continue;
      tblDPH.Append();
      for (const char* s : {"REFER", "NAZOV", "SADZBA", "OPRAVNY", "DODATOCNE", "DPH_PO_PLATBE", "ODSEK"})
        text(*q, tblDPH, s);
      tblDPH.FieldByName(QStringLiteral("DATUM")).SetAsDateTime(q->FieldByName(QStringLiteral("DATUM")).AsDateTime());
      for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH", "PERCENTO"})
        kopiruj(*q, tblDPH, s);
      for (const char* s : {"RIADOK", "RIADOK2"})
        tblDPH.FieldByName(QLatin1String(s)).SetAsString(FormatRiadok(q->FieldByName(QLatin1String(s)).AsInteger()));
      if (bCM) {
        for (const char* s : {"ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
          kopiruj(*q, tblDPH, s);
        const int nMena = q->FieldByName(QStringLiteral("MENA")).AsInteger();
        tblDPH.FieldByName(QStringLiteral("MENA_REFER")).SetAsString(nMena > 0 ? GetReferSubjektu(nMena) : QString());
      }
      tblDPH.Post();
    }
  }
  tblDPH.First();
  tblSumar.Close();
  tblSumar.CreateDataSet();
  {
    auto q = otvor(1);
    const bool bCM = q->FindField(QStringLiteral("ZAKLAD_CM")) != nullptr;
    for (q->First(); !q->Eof(); q->Next()) {
      if (!Ponechat(q->FieldByName(QStringLiteral("REFER")).AsString(), bZahr, sVybrany))
        continue;
      tblSumar.Append();
      text(*q, tblSumar, "REFER");
      text(*q, tblSumar, "NAZOV");
      tblSumar.FieldByName(QStringLiteral("RIADOK"))
          .SetAsString(FormatRiadok(q->FieldByName(QStringLiteral("RIADOK")).AsInteger()));
      for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH"})
        kopiruj(*q, tblSumar, s);
      if (bCM)
        for (const char* s : {"ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
          kopiruj(*q, tblSumar, s);
      tblSumar.Post();
    }
  }
  tblSumar.First();
}

QString TREP_DPH_Napocet_PodkladyForm::Titul(const QString& sDruh) const {
  return QStringLiteral("Podklady pre ") +
         (sDruh == QLatin1String("D")   ? QStringLiteral("dodatočné ")
          : sDruh == QLatin1String("O") ? QStringLiteral("opravné ")
                                        : QString()) +
         QStringLiteral("priznanie ") + (rbtVstup->isChecked() ? rbtVstup->text() : rbtVystup->text()) +
         QStringLiteral(" - rok ") + SYS_Global->sRok;
}

QString TREP_DPH_Napocet_PodkladyForm::Obdobie(int nMesiac, int nStvrtrok) const {
  const QString s = nMesiac >= 1 ? QStringLiteral("( mesiac: ") + GetNazovMesiaca(nMesiac) + QStringLiteral(" )")
                                 : QStringLiteral("( ") + QString::number(nStvrtrok) + QStringLiteral(". štvrťrok )");
  return chkLenKoef->isChecked() ? s + QStringLiteral(" - len doklady prepočítané koeficientom") : s;
}

bool TREP_DPH_Napocet_PodkladyForm::FRun() {
  if (!TREP_ParamForm::FRun())
    return false;
  // Without a marked record nothing is computed or printed.
  if (nSubjektAkt < 1) {
    SYS_Error->SetFail(QStringLiteral("Nie je označený záznam podkladov pre DPH !"));
    return false;
  }
  const TSYS_WaitCursor kurzor;
  PrintReport([&] {
    NacitajRiadky();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(QStringLiteral("dph_podklady_2016"));
    report.SetDataSet(QStringLiteral("Master Data"), &tblDPH);
    report.SetDataSet(QStringLiteral("Sum Data"), &tblSumar);
    const QString sDruh = GetTriedaVarS(nTriedaPodkladov, nSubjektAkt, QStringLiteral("druh_vykazu"));
    const int nMesiac = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_mesiac")));
    const int nStvrtrok = int(GetTriedaVarI(nTriedaPodkladov, nSubjektAkt, QStringLiteral("obdobie_stvrtrok")));
    SpolocnePremenne(report);
    report.SetVariable(QStringLiteral("TLACIT_CM"), chkTlacitCM->isChecked() ? 1 : 0);
    report.SetVariable(QStringLiteral("TITUL"), Titul(sDruh));
    report.SetVariable(QStringLiteral("OBDOBIE"), Obdobie(nMesiac, nStvrtrok));
  });
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_DPH_Napocet_PodkladyForm);
