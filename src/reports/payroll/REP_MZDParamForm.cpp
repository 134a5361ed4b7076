/*
 * Builds the shared part of the payroll report dialogs from a description (popis) and turns the
 * user's choices into SQL fragments, titles and report variables. Controls that popis does not ask
 * for are never created and their pointers stay null, so the later methods test them before use.
 * The change handlers keep the choices consistent with each other, and Podmienky, Skupiny,
 * Triedenie and Titul then read the state directly. The combo box indexes are shared by all of
 * them: months count from 0, and the structure is 0, 1 or 2.
 */
#include "reports/payroll/REP_MZDParamForm.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportBand.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/overview/SYS_FilterForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SYS_Layout;

namespace {

// The item of cmbOd that chooses no start month.
constexpr int nBezOd = 12;

const QString sPracovnik = QStringLiteral("PRACOVNIK");
const QString sUtvar = QStringLiteral("UTVAR");
const QString sVyplMiesto = QStringLiteral("VYPL_MIESTO");

} // namespace

TREP_MZDParamForm::TREP_MZDParamForm(const TPopis& p) : popis(p) {
  sRegisteredName = QLatin1String(p.sTrieda);
  setObjectName(sRegisteredName.mid(1));
  setWindowTitle(QString::fromUtf8(p.sNazov));
  // Each lookup has three fields: the integer key that filters the query, and the _REFER and
  // _NAZOV texts shown in the editors. They are added before VytvorLookupy binds editors to them,
  // and also without lookups, so VymazLookup can clear them in either case.
  for (const QString& s : {sPracovnik, sUtvar, sVyplMiesto}) {
    tblParam.AddField(s, TFieldType::Integer);
    tblParam.AddField(s + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParam.AddField(s + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }
  auto* g = new QGridLayout(PanelClient);
  VytvorObdobie(g);
  VytvorStrukturu(g);
  if (popis.bLookupy)
    VytvorLookupy(g);
  if (popis.bOznacene) {
    chkOznacene = new QCheckBox(QStringLiteral("tlačiť pre označených zamestnancov"), PanelClient);
    chkOznacene->setObjectName(QStringLiteral("chkOznacene"));
    g->addWidget(chkOznacene, g->rowCount(), 0, 1, 2);
    connect(chkOznacene, &QCheckBox::clicked, this, &TREP_MZDParamForm::chkOznaceneClick);
  }
  if (popis.bStruktura || popis.bTriedenie) {
    auto* pTriedenie = new QGroupBox(QStringLiteral("Triedenie"), PanelClient);
    pTriedenie->setObjectName(QStringLiteral("grpTriedenie"));
    auto* t = new QVBoxLayout(pTriedenie);
    rbtPAS_Oscis = new QRadioButton(QStringLiteral("osobné číslo"), pTriedenie);
    rbtPAS_Oscis->setObjectName(QStringLiteral("rbtPAS_Oscis"));
    rbtPAS_Priez = new QRadioButton(QStringLiteral("priezvisko"), pTriedenie);
    rbtPAS_Priez->setObjectName(QStringLiteral("rbtPAS_Priez"));
    t->addWidget(rbtPAS_Oscis);
    t->addWidget(rbtPAS_Priez);
    rbtPAS_Oscis->setChecked(true);
    g->addWidget(pTriedenie, g->rowCount(), 0, 1, 2);
  }
  // This empty grid keeps a place for the check boxes that Zaskrtnutie adds later, above the
  // stretching last row.
  pVlastne = new QGridLayout;
  g->addLayout(pVlastne, g->rowCount(), 0, 1, 2);
  g->setRowStretch(g->rowCount(), 1);
}

// Without a period both combo boxes stay null and Mesiac returns 0; cmbOd exists only for a range.
void TREP_MZDParamForm::VytvorObdobie(QGridLayout* g) {
  if (popis.nObdobie == TObdobie::Ziadne)
    return;
  const int r = g->rowCount();
  cmbDo = CreateComboBox(PanelClient, "cmbDo", {});
  if (popis.nObdobie == TObdobie::Rozsah) {
    cmbOd = CreateComboBox(PanelClient, "cmbOd", {});
    auto* pRozsah = new QHBoxLayout;
    pRozsah->addWidget(cmbOd);
    pRozsah->addWidget(new QLabel(QStringLiteral("-"), PanelClient));
    pRozsah->addWidget(cmbDo);
    g->addWidget(new QLabel(QStringLiteral("Obdobie"), PanelClient), r, 0);
    g->addLayout(pRozsah, r, 1);
    connect(cmbOd, &QComboBox::activated, this, &TREP_MZDParamForm::cmbOdChange);
  } else {
    auto* pLabel = new QLabel(QStringLiteral("Obdobie"), PanelClient);
    pLabel->setBuddy(cmbDo);
    g->addWidget(pLabel, r, 0);
    g->addWidget(cmbDo, r, 1);
  }
  // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
  // cmbDoChange and cmbOdChange do not set off the other handler.
  connect(cmbDo, &QComboBox::activated, this, &TREP_MZDParamForm::cmbDoChange);
}

void TREP_MZDParamForm::VytvorStrukturu(QGridLayout* g) {
  if (!popis.bStruktura)
    return;
  const int r = g->rowCount();
  cmbMZD_Stru = CreateComboBox(PanelClient, "cmbMZD_Stru", {});
  // The order of the items is a contract: Struktura returns the index, and Skupiny, Triedenie and
  // PayrollPremenne choose by 1 for the unit and 2 for the pay point.
  cmbMZD_Stru->addItems({QStringLiteral("Podnik"), QStringLiteral("Útvar"), QStringLiteral("Výplatné miesto")});
  auto* pLabel = new QLabel(QStringLiteral("Štruktúra"), PanelClient);
  pLabel->setBuddy(cmbMZD_Stru);
  g->addWidget(pLabel, r, 0);
  auto* pRiadok = new QHBoxLayout;
  pRiadok->addWidget(cmbMZD_Stru);
  if (popis.bNovaStrana) {
    chkMZD_Nova = new QCheckBox(QStringLiteral("nová strana"), PanelClient);
    chkMZD_Nova->setObjectName(QStringLiteral("chkMZD_Nova"));
    chkMZD_Nova->setEnabled(false);
    pRiadok->addWidget(chkMZD_Nova);
  }
  g->addLayout(pRiadok, r, 1);
  connect(cmbMZD_Stru, &QComboBox::activated, this, &TREP_MZDParamForm::cmbMZD_StruClick);
}

void TREP_MZDParamForm::VytvorLookupy(QGridLayout* g) {
  auto* pLookupy = new QWidget(PanelClient);
  pLookupy->setObjectName(QStringLiteral("pnlLookupy"));
  TSYS_FormLayout(pLookupy, tblParam)
      .Row("Pracovník", Lookup(QStringLiteral("PRACOVNIK_REFER")).Do(DBPracovnik_refer),
           Lookup(QStringLiteral("PRACOVNIK_NAZOV")).Do(DBPracovnik_nazov))
      .Row("Útvar", Lookup(QStringLiteral("UTVAR_REFER")).Do(DBUtvar_refer),
           Lookup(QStringLiteral("UTVAR_NAZOV")).Do(DBUtvar_nazov))
      .Row("Výpl. miesto", Lookup(QStringLiteral("VYPL_MIESTO_REFER")).Do(DBVypl_miesto_refer),
           Lookup(QStringLiteral("VYPL_MIESTO_NAZOV")).Do(DBVypl_miesto_nazov));
  g->addWidget(pLookupy, g->rowCount(), 0, 1, 2);
}

// Each call takes the next row of pVlastne, so the boxes appear in the order of the calls.
// PanelClient owns the box; the returned pointer is for reading its state.
QCheckBox* TREP_MZDParamForm::Zaskrtnutie(const char* sMeno, const QString& sText, bool bZaskrtnute) {
  auto* p = new QCheckBox(sText, PanelClient);
  p->setObjectName(QLatin1String(sMeno));
  p->setChecked(bZaskrtnute);
  pVlastne->addWidget(p, pVlastne->rowCount(), 0, 1, 2);
  return p;
}

std::unique_ptr<TSYS_DataSet> TREP_MZDParamForm::Otvor(const QString& sSql, const TSYS_Params& params) {
  auto q = CreateQuery();
  q->SQL = QStringList{sSql};
  q->Params = params;
  q->Open();
  return q;
}

// Empty or non-numeric text throws EKolmar. The range is not checked here, and callers treat 13 as
// a value of its own.
int TREP_MZDParamForm::MzdyMesiac() {
  const QString s = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed();
  bool bOk = false;
  const int n = s.toInt(&bOk);
  if (!bOk)
    throw EKolmar(QStringLiteral("'%1' nie je platné celé číslo").arg(s));
  return n;
}

// Limits a month index to the payroll month. With month 5 an index of 7 becomes 4, the fifth
// month; with 13 the whole year is open and the index is returned unchanged.
int TREP_MZDParamForm::Obmedz(int nIndex) {
  const int m = MzdyMesiac();
  return m == 13 ? nIndex : qMin(nIndex, m - 1);
}

bool TREP_MZDParamForm::FInit(int npTrieda, int npZlozka) {
  if (!TREP_ParamForm::FInit(npTrieda, npZlozka))
    return false;
  if (cmbDo) {
    const int m = MzdyMesiac();
    FillMesiace(cmbDo);
    cmbDo->setCurrentIndex(m == 13 ? 11 : m - 1);
  }
  if (cmbOd) {
    FillMesiace(cmbOd);
    // The separator must land at index 12 (nBezOd), right after the twelve months, because the
    // other methods recognise "no start month" by that index.
    cmbOd->addItem(QStringLiteral("---------------"));
    cmbOd->setCurrentIndex(nBezOd);
  }
  if (cmbMZD_Stru)
    cmbMZD_Stru->setCurrentIndex(0);
  return true;
}

int TREP_MZDParamForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  const QString s = sField.toLower();
  if (s == QLatin1String("pracovnik"))
    return 25;
  if (s == QLatin1String("utvar"))
    return 22;
  if (s == QLatin1String("vypl_miesto"))
    return 319;
  return TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

void TREP_MZDParamForm::cmbDoChange() {
  cmbDo->setCurrentIndex(Obmedz(cmbDo->currentIndex()));
  // An end before the start pulls the start back: start 3 and end 1 give 1 and 1. The separator is
  // excluded because its index 12 is above every month and would otherwise be replaced by the end
  // month.
  if (cmbOd && cmbOd->currentIndex() != nBezOd && cmbDo->currentIndex() < cmbOd->currentIndex())
    cmbOd->setCurrentIndex(cmbDo->currentIndex());
}

void TREP_MZDParamForm::cmbOdChange() {
  // The separator must not reach Obmedz, which would turn it into a real month, or with payroll
  // month 13 pass 12 on to cmbDo, which has no such item.
  if (cmbOd->currentIndex() == nBezOd)
    return;
  cmbOd->setCurrentIndex(Obmedz(cmbOd->currentIndex()));
  if (cmbDo->currentIndex() < cmbOd->currentIndex())
    cmbDo->setCurrentIndex(cmbOd->currentIndex());
}

void TREP_MZDParamForm::VymazLookup(const QString& sPole) {
  // The fields are changed in an editing state; a record already being edited is left in it.
  if (tblParam.State() == TDataSetState::Browse)
    tblParam.Edit();
  tblParam.FieldByName(sPole).Clear();
  tblParam.FieldByName(sPole + QStringLiteral("_REFER")).Clear();
  tblParam.FieldByName(sPole + QStringLiteral("_NAZOV")).Clear();
}

// Grouping by unit or pay point excludes filtering by either. The lookups are emptied as well as
// disabled, since Podmienky reads the fields and would still apply a key left in them.
void TREP_MZDParamForm::cmbMZD_StruClick() {
  const bool bSkupiny = cmbMZD_Stru->currentIndex() > 0;
  for (TSYS_ButtonEdit* p : {DBUtvar_refer, DBUtvar_nazov, DBVypl_miesto_refer, DBVypl_miesto_nazov})
    if (p)
      p->setEnabled(!bSkupiny);
  if (bSkupiny) {
    VymazLookup(sUtvar);
    VymazLookup(sVyplMiesto);
  }
  if (chkMZD_Nova) {
    // Unticked as well as disabled, because NovaStrana looks only at the tick.
    if (!bSkupiny)
      chkMZD_Nova->setChecked(false);
    chkMZD_Nova->setEnabled(bSkupiny);
  }
}

// The marked employees replace a single chosen one, so his key is cleared and does not come back
// when the box is unticked. Unit and pay point stay usable and narrow the marked set further.
void TREP_MZDParamForm::chkOznaceneClick() {
  const bool bOznacene = chkOznacene->isChecked();
  if (bOznacene && popis.bLookupy)
    VymazLookup(sPracovnik);
  for (TSYS_ButtonEdit* p : {DBPracovnik_refer, DBPracovnik_nazov})
    if (p)
      bOznacene ? DisableCiselnik(p) : EnableCiselnik(p);
}

int TREP_MZDParamForm::Mesiac() const { return cmbDo ? cmbDo->currentIndex() + 1 : 0; }

// Without a start month the range shrinks to the single month of cmbDo.
int TREP_MZDParamForm::MesiacOd() const {
  return cmbOd && cmbOd->currentIndex() != nBezOd ? cmbOd->currentIndex() + 1 : Mesiac();
}

int TREP_MZDParamForm::Struktura() const { return cmbMZD_Stru ? cmbMZD_Stru->currentIndex() : 0; }

bool TREP_MZDParamForm::NovaStrana() const { return chkMZD_Nova && chkMZD_Nova->isChecked(); }

// Collects the conditions in two forms, SQL with bound parameters and readable text for the print.
// Every SQL piece starts with " AND ", so the caller appends it after an existing condition.
// Employee key 42 gives " AND (column = :v_pracovnik)" with 42 bound, while the text shows his
// _REFER.
TREP_MZDParamForm::TPodmienky TREP_MZDParamForm::Podmienky(const TStlpce& stlpce) const {
  TPodmienky p;
  const struct {
    const QString& sPole;
    const QString& sStlpec;
    const char* sMeno;
    const char* sText;
  } aVolby[] = {{sPracovnik, stlpce.sPracovnik, "v_pracovnik", "Pracovník"},
                {sUtvar, stlpce.sUtvar, "v_utvar", "Útvar"},
                {sVyplMiesto, stlpce.sVyplMiesto, "v_vypl_miesto", "Výplatné miesto"}};
  for (const auto& v : aVolby) {
    const int n = popis.bLookupy ? tblParam.FieldByName(v.sPole).AsInteger() : 0;
    // A zero key means nothing was chosen; an empty column name lets a report leave that condition
    // out.
    if (n == 0 || v.sStlpec.isEmpty())
      continue;
    p.sSql += QStringLiteral(" AND (%1 = :%2)").arg(v.sStlpec, QLatin1String(v.sMeno));
    p.params.Set(QLatin1String(v.sMeno), n);
    p.aCasti << QStringLiteral("(%1 = %2)")
                    .arg(QString::fromUtf8(v.sText), tblParam.FieldByName(v.sPole + QStringLiteral("_REFER")).AsString());
    p.sFilter += p.aCasti.last() + u' ';
  }
  if (chkOznacene && chkOznacene->isChecked() && !stlpce.sOznacene.isEmpty())
    Oznacene(p, stlpce.sOznacene);
  // The filter form's condition goes into the SQL only; its readable text reaches the report as
  // FILTERSTRING in PayrollPremenne.
  if (popis.bFilter && SYS_FilterForm)
    p.sSql += SYS_FilterForm->GetFilterString();
  return p;
}

void TREP_MZDParamForm::Oznacene(TPodmienky& p, const QString& sStlpec) const {
  QStringList aId;
  for (const int n : aSubjekty)
    aId << QString::number(n);
  // The whole list travels as one text parameter, so the SQL is the same for any number of
  // employees: 3 and 7 become "{3,7}". An empty list becomes "{0}", which matches only a key of 0
  // and so does not lift the condition.
  p.sSql += QStringLiteral(" AND (%1 = ANY(CAST(:v_oznacene AS integer[])))").arg(sStlpec);
  p.params.Set(QStringLiteral("v_oznacene"), u'{' + (aId.isEmpty() ? QStringLiteral("0") : aId.join(u',')) + u'}');
  p.aCasti << QStringLiteral("(Označené záznamy)");
  p.sFilter += p.aCasti.last() + u' ';
}

// Both columns are returned in every case, with the constant 'XXX' for a level not grouped by. The
// caller's query must provide the alias subutv for structure 1 and subvypl for 2, which Triedenie
// uses too.
QString TREP_MZDParamForm::Skupiny() const {
  switch (Struktura()) {
  case 1:
    return QStringLiteral("subutv.refer AS utvar_refer, 'XXX' AS vypl_miesto_refer");
  case 2:
    return QStringLiteral("'XXX' AS utvar_refer, subvypl.refer AS vypl_miesto_refer");
  default:
    return QStringLiteral("'XXX' AS utvar_refer, 'XXX' AS vypl_miesto_refer");
  }
}

QString TREP_MZDParamForm::Triedenie(const QString& sRefer, const QString& sNazov, const QString& sDalej) const {
  // Rows without a unit or pay point come first, under an empty group.
  static const QString aSkupina[] = {QString(), QStringLiteral("subutv.refer NULLS FIRST, "),
                                     QStringLiteral("subvypl.refer NULLS FIRST, ")};
  // The group comes first so that its rows stay together; the bound also covers index -1 of a
  // combo box with no selection. Structure 1 sorted by surname gives " ORDER BY subutv.refer NULLS
  // FIRST, " and then sNazov. The names are pasted in as SQL text, so they must be column
  // expressions and not user input.
  QString s = QStringLiteral(" ORDER BY ") + aSkupina[qBound(0, Struktura(), 2)] +
              (rbtPAS_Priez && rbtPAS_Priez->isChecked() ? sNazov : sRefer);
  if (!sDalej.isEmpty())
    s += QStringLiteral(", ") + sDalej;
  return s;
}

QString TREP_MZDParamForm::Titul(const QString& sText) const {
  QString s = sText;
  // The start month is named only when one is chosen: months 3 to 5 give both names joined by " -
  // ", otherwise the end month stands alone before the year.
  if (cmbOd && cmbOd->currentIndex() != nBezOd)
    s += GetNazovMesiaca(MesiacOd()) + QStringLiteral(" - ");
  return s + GetNazovMesiaca(Mesiac()) + u' ' + SYS_Global->sRok;
}

void TREP_MZDParamForm::PayrollPremenne(TSYS_Report& report, const QString& sTitul, const QString& sFilter) const {
  const int s = Struktura();
  // Either band may be absent from a template. Both flags are written on each call, true or false,
  // so only the band of the chosen structure can start a new page.
  if (TSYS_ReportBand* p = report.FindBand(QStringLiteral("UtvarHeader")))
    p->StartNewPage = s == 1 && NovaStrana();
  if (TSYS_ReportBand* p = report.FindBand(QStringLiteral("VyplHeader")))
    p->StartNewPage = s == 2 && NovaStrana();
  report.SetVariable(QStringLiteral("TITLE"), sTitul);
  report.SetVariable(QStringLiteral("STRUKT"), s);
  report.SetVariable(QStringLiteral("FILTER"), sFilter);
  if (popis.bFilter)
    report.SetVariable(QStringLiteral("FILTERSTRING"), SYS_FilterForm ? SYS_FilterForm->GetPrintString() : QString());
}
