/*
 * Holds the choices and the two print tables of the working-papers reports. The panels create the
 * radio buttons and the code lookup, whose list is narrowed to the chosen side. NacitajRiadky then
 * runs one statement twice, for the detail and the summary, and copies the rows that Ponechat lets
 * through into tblDPH and tblSumar; Premenne hands these to the report. So the panels come first,
 * then the loading, then the print. bFormatovat, fixed at construction, governs both the columns
 * of the tables and how they are filled.
 */
#include "reports/vat/REP_PodkladyDPHBase.h"

#include "reports/vat/REP_VolbyDPH.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;
using REP_VolbyDPH::Prepinac;

namespace {

QCheckBox* Zaskrtnutie(const char* sMeno, const QString& sText, QWidget* pRodic) {
  auto* p = new QCheckBox(sText, pRodic);
  p->setObjectName(QLatin1String(sMeno));
  return p;
}

void Pole(TSYS_DataSet& t, const char* sMeno, TFieldType nTyp, int nDlzka = 0) {
  t.AddField(QLatin1String(sMeno), nTyp, nDlzka);
}

} // namespace

TREP_PodkladyDPHBase::TREP_PodkladyDPHBase(bool bFormatovat) : bFormatovat(bFormatovat) {
  tblParam.AddField(QStringLiteral("KOD_DPH"), TFieldType::Integer);
  tblParam.AddField(QStringLiteral("KOD_DPH_REFER"), TFieldType::String, 30);
  // Amounts stay exact (Currency) from the function to the print.
  const TFieldType nRiadok = bFormatovat ? TFieldType::String : TFieldType::Integer;
  Pole(tblDPH, "REFER", TFieldType::String, 30);
  Pole(tblDPH, "DATUM", TFieldType::DateTime);
  Pole(tblDPH, "NAZOV", TFieldType::String, 40);
  for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH", "PERCENTO"})
    Pole(tblDPH, s, TFieldType::Currency);
  Pole(tblDPH, "RIADOK", nRiadok, bFormatovat ? 4 : 0);
  Pole(tblDPH, "SADZBA", TFieldType::String, 30);
  Pole(tblDPH, "OPRAVNY", TFieldType::String, 1);
  Pole(tblDPH, "RIADOK2", nRiadok, bFormatovat ? 4 : 0);
  for (const char* s : {"ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
    Pole(tblDPH, s, TFieldType::Currency);
  Pole(tblDPH, "MENA_REFER", TFieldType::String, 30);
  // These columns exist only in the formatted table; NacitajRiadky copies them under the same
  // condition.
  if (bFormatovat)
    for (const char* s : {"DODATOCNE", "DPH_PO_PLATBE", "ODSEK"})
      Pole(tblDPH, s, TFieldType::String, 1);
  tblDPH.CreateDataSet();
  Pole(tblSumar, "REFER", TFieldType::String, 30);
  Pole(tblSumar, "NAZOV", TFieldType::String, 100);
  Pole(tblSumar, "RIADOK", nRiadok, bFormatovat ? 4 : 0);
  for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH", "ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
    Pole(tblSumar, s, TFieldType::Currency);
  tblSumar.CreateDataSet();

  chkLenKoef = Zaskrtnutie("chkLenKoef", QStringLiteral("tlačiť len doklady prepočítané koeficientom"), PanelClient);
  chkTlacitCM = Zaskrtnutie("chkTlacitCM", QStringLiteral("tlačiť doklady v cudzej mene"), PanelClient);
}

QWidget* TREP_PodkladyDPHBase::StranaPanel(QWidget* pParent) {
  // rbtVstup and rbtVystup are null until this has run, and Strana(), StranaText() and the kod_dph
  // filter read them.
  return REP_VolbyDPH::Strana(pParent, rbtVstup, rbtVystup);
}

QWidget* TREP_PodkladyDPHBase::KodPanel(QWidget* pParent) {
  auto* pKod = new QWidget(pParent);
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
  // A user's click emits clicked, setChecked does not, so code that switches the choice itself has
  // to call the handler to enable or disable the lookup.
  connect(rbtKodDPHTuz, &QRadioButton::clicked, this, [this] { rbtKodDPHTuzClick(); });
  connect(rbtKodDPHZahr, &QRadioButton::clicked, this, [this] { rbtKodDPHZahrClick(); });
  return pKod;
}

// Above 1000 the two middle digits are the line and the fourth is the letter: 9123 gives "12c",
// 9011 "01a". A fourth digit outside 1 to 5 gives no letter, so 9120 becomes "12". Up to 1000 the
// number is kept, with 7 as "07" and 0 left as "0".
QString TREP_PodkladyDPHBase::FormatRiadok(int nRiadok) {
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

// With X1 chosen, X1 and X1OPR stay and X10 goes. An empty choice matches only an empty code or a
// bare OPR.
bool TREP_PodkladyDPHBase::Ponechat(const QString& sKod, bool bZahr, const QString& sVybrany) {
  if (bZahr)
    return sKod == sVybrany || sKod == sVybrany + QStringLiteral("OPR");
  return !IsFirstUpperLetter(sKod);
}

int TREP_PodkladyDPHBase::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  const int n = TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
  return sField.toLower() == QLatin1String("kod_dph") ? nVztahKoduDPH : n;
}

// The filter is added only when the base class returns true, and it takes the side from the radio
// buttons at that moment.
bool TREP_PodkladyDPHBase::BeforeCiselnik(const QString& sField) {
  const bool b = TREP_ParamForm::BeforeCiselnik(sField);
  // The side is a bound value (the pick list's SQL never carries it as text).
  if (b && sField == QLatin1String("kod_dph"))
    AddFilterCiselnik(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                                     "subjekty.cislo_subjektu AND k.strana = :kod_dph_strana)"),
                      {{QStringLiteral("kod_dph_strana"), Strana()}});
  return b;
}

void TREP_PodkladyDPHBase::rbtKodDPHTuzClick() {
  if (rbtKodDPHTuz->isChecked())
    DisableCiselnik(DBKod_dph_refer);
}

void TREP_PodkladyDPHBase::rbtKodDPHZahrClick() {
  if (rbtKodDPHZahr->isChecked())
    EnableCiselnik(DBKod_dph_refer);
}

QString TREP_PodkladyDPHBase::Strana() const {
  return rbtVstup->isChecked() ? QStringLiteral("VST") : QStringLiteral("VYS");
}

QString TREP_PodkladyDPHBase::StranaText() const {
  return rbtVstup->isChecked() ? rbtVstup->text() : rbtVystup->text();
}

// Needs the controls of KodPanel, whose choice is read once so that both passes filter alike. The
// codes are filtered here, after the statement has run, so its result may hold other codes too.
void TREP_PodkladyDPHBase::NacitajRiadky(const QString& sVolanie,
                                         const std::function<void(TSYS_DataSet&, int)>& fParametre) {
  const bool bZahr = rbtKodDPHZahr->isChecked();
  const QString sVybrany = tblParam.FieldByName(QStringLiteral("KOD_DPH_REFER")).AsString();
  const auto otvor = [&](int nSumar) {
    auto q = CreateQuery();
    // The statement has to be in place before fParametre sets its parameters, and these before
    // Open. Each pass opens its own query.
    q->SQL = QStringList{sVolanie};
    fParametre(*q, nSumar);
    q->Open();
    return q;
  };
  const auto suma = [](TSYS_DataSet& q, TSYS_DataSet& t, const char* s) {
    t.FieldByName(s).SetAsCurrency(q.FieldByName(s).AsCurrency());
  };
  const auto text = [](TSYS_DataSet& q, TSYS_DataSet& t, const char* s) {
    t.FieldByName(s).SetAsString(q.FieldByName(s).AsString());
  };
  const auto riadok = [this](TSYS_DataSet& q, TSYS_DataSet& t, const char* s) {
    const int n = q.FieldByName(s).AsInteger();
    // Has to follow the column type chosen in the constructor: text for labels, integer for plain
    // codes.
    if (bFormatovat)
      t.FieldByName(s).SetAsString(FormatRiadok(n));
    else
      t.FieldByName(s).SetAsInteger(n);
  };
  // Recreating the table drops the rows of an earlier run.
  tblDPH.Close();
  tblDPH.CreateDataSet();
  {
    auto q = otvor(0);
    // The presence of ZAKLAD_CM stands for the whole set: a result that has it must also bring
    // DPH_CM, UPR_DPH_CM and MENA. Without it the foreign-currency fields are not filled.
    const bool bCM = q->FindField(QStringLiteral("ZAKLAD_CM")) != nullptr;
    for (q->First(); !q->Eof(); q->Next()) {
      // In the detail rows the VAT code is in SADZBA, in the summary rows in REFER, so the two
      // filters read different fields.
      if (!Ponechat(q->FieldByName(QStringLiteral("SADZBA")).AsString(), bZahr, sVybrany))
        continue;
      tblDPH.Append();
      for (const char* s : {"REFER", "NAZOV", "SADZBA", "OPRAVNY"})
        text(*q, tblDPH, s);
      if (bFormatovat)
        for (const char* s : {"DODATOCNE", "DPH_PO_PLATBE", "ODSEK"})
          text(*q, tblDPH, s);
      tblDPH.FieldByName(QStringLiteral("DATUM")).SetAsDateTime(q->FieldByName(QStringLiteral("DATUM")).AsDateTime());
      for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH", "PERCENTO"})
        suma(*q, tblDPH, s);
      riadok(*q, tblDPH, "RIADOK");
      riadok(*q, tblDPH, "RIADOK2");
      if (bCM) {
        for (const char* s : {"ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
          suma(*q, tblDPH, s);
        // A currency number of 0 or less is not looked up and leaves an empty name.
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
      riadok(*q, tblSumar, "RIADOK");
      for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH"})
        suma(*q, tblSumar, s);
      if (bCM)
        for (const char* s : {"ZAKLAD_CM", "DPH_CM", "UPR_DPH_CM"})
          suma(*q, tblSumar, s);
      tblSumar.Post();
    }
  }
  tblSumar.First();
}

// The report receives the addresses of the two member tables, so this object has to live until the
// print is done, and NacitajRiadky must have filled them beforehand.
void TREP_PodkladyDPHBase::Premenne(TSYS_Report& report) {
  report.SetDataSet(QStringLiteral("Master Data"), &tblDPH);
  report.SetDataSet(QStringLiteral("Sum Data"), &tblSumar);
  SpolocnePremenne(report);
  report.SetVariable(QStringLiteral("TLACIT_CM"), chkTlacitCM->isChecked() ? 1 : 0);
}
