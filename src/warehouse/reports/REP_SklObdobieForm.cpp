/*
 * Supplies the common parts of reports over stock card movements: parameter fields, lookup
 * relations, month lists and the SQL for joins and limits. A lookup's choice sits in tblParam as a
 * number, which Obmedzenia reads through Cislo and turns into a condition with a bound value. A
 * derived report puts its own column list before the shared joins and its WHERE clause after them.
 */
#include "warehouse/reports/REP_SklObdobieForm.h"

#include "warehouse/SKL_Ponuky.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QComboBox>

namespace {
// The store and kind lookups are the card change's; the group's its own.
const std::pair<const char*, int> aVztahy[] = {{"sklad", 70811}, {"pohyb", 70812}, {"skp_mat", 70819}};
} // namespace

// The left joins keep a movement whose kind, document or document line is not found, with nulls in
// those columns. The document line is matched by both document and line number, as the card line
// stores them. The trailing space lets a caller append further joins or WHERE directly.
const char* const TREP_SklObdobieForm::sPohybyKariet =
    "FROM ksz.skl_karty_polozka p JOIN ksz.skl_karty_hlavicka hl ON hl.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = hl.cislo_subjektu "
    "LEFT JOIN ksz.subjekty subskl ON subskl.cislo_subjektu = hl.sklad "
    "LEFT JOIN ksz.subjekty subdp ON subdp.cislo_subjektu = p.pohyb "
    "LEFT JOIN ksz.subjekty subdok ON subdok.cislo_subjektu = p.prv_doklad "
    "LEFT JOIN ksz.subjekty submat ON submat.cislo_subjektu = hl.material "
    "LEFT JOIN ksz.subjekty submj ON submj.cislo_subjektu = hl.mj "
    "LEFT JOIN ksz.skl_material mat ON mat.cislo_subjektu = hl.material "
    "LEFT JOIN ksz.skl_doklady_polozka dokpol ON dokpol.cislo_subjektu = p.prv_doklad AND dokpol.riadok = p.prv_riadok "
    "LEFT JOIN ksz.subjekty subutv ON subutv.cislo_subjektu = dokpol.utvar "
    "LEFT JOIN ksz.subjekty subokr ON subokr.cislo_subjektu = dokpol.okruh "
    "LEFT JOIN ksz.subjekty substroj ON substroj.cislo_subjektu = dokpol.stroj ";

TREP_SklObdobieForm::TREP_SklObdobieForm() {
  // Each name yields three fields, such as SKLAD for the number and SKLAD_REFER and SKLAD_NAZOV
  // for the texts shown.
  for (const char* s : {"SKP_MAT", "SKLAD", "POHYB"}) {
    const QString sPole = QLatin1String(s);
    tblParam.AddField(sPole, TFieldType::Integer);
    tblParam.AddField(sPole + QStringLiteral("_REFER"), TFieldType::String, 30);
    tblParam.AddField(sPole + QStringLiteral("_NAZOV"), TFieldType::String, 50);
  }
}

// Names are compared in lower case, as aVztahy holds them; a field not listed there is left to the
// base class.
int TREP_SklObdobieForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  for (const auto& [sPole, nVztah] : aVztahy)
    if (sField == QLatin1String(sPole))
      return nVztah;
  return TREP_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TREP_SklObdobieForm::BeforeCiselnik(const QString& sField) {
  if (!TREP_ParamForm::BeforeCiselnik(sField))
    return false;
  if (sField == QLatin1String("sklad"))
    AddFilterCiselnik(SKL_Ponuky::sSklady);
  return true;
}

QComboBox* TREP_SklObdobieForm::Mesiace(const char* sMeno, QWidget* pRodic) {
  auto* p = new QComboBox(pRodic);
  p->setObjectName(QLatin1String(sMeno));
  FillMesiace(p);
  return p;
}

// Null becomes 0, which Obmedzenia treats as no limit.
int TREP_SklObdobieForm::Cislo(const char* sPole) const {
  const TSYS_Field& f = tblParam.FieldByName(sPole);
  return f.IsNull() ? 0 : f.AsInteger();
}

// The year is bound on every call, so the caller's SQL must contain :rok. Each other value is
// bound only together with its condition, which keeps text and parameters in step: with just store
// 12 chosen, the result is " AND hl.sklad = :sklad" with sklad = 12.
QString TREP_SklObdobieForm::Obmedzenia(TSYS_DataSet& q, bool bPohyb) const {
  QString s;
  q.SetParam(QStringLiteral("rok"), SYS_Global->sRok.toInt());
  if (const int n = Cislo("SKLAD"); n > 0) {
    s += QStringLiteral(" AND hl.sklad = :sklad");
    q.SetParam(QStringLiteral("sklad"), n);
  }
  if (const int n = Cislo("SKP_MAT"); n > 0) {
    s += QStringLiteral(" AND mat.skp_mat = :skp_mat");
    q.SetParam(QStringLiteral("skp_mat"), n);
  }
  // With bPohyb false, a chosen movement kind is ignored.
  if (const int n = Cislo("POHYB"); bPohyb && n > 0) {
    s += QStringLiteral(" AND p.pohyb = :pohyb");
    q.SetParam(QStringLiteral("pohyb"), n);
  }
  return s;
}
