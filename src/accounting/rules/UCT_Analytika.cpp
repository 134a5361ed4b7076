#include "accounting/rules/UCT_Analytika.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_Query.h"
#include "system/data/SYS_RecordRoutines.h"

namespace {

struct TPriznak {
  const char* sStlpec;
  QChar cPismeno;
};

// The flags in the order of their letters.
const TPriznak aPriznaky[] = {{"p_utvar", u'U'},   {"p_okruh", u'O'},   {"p_pracovnik", u'P'}, {"p_stroj", u'S'},
                              {"p_partner", u'T'}, {"p_parznak", u'Z'}, {"p_skpmat", u'K'}};

QString Pismena(const TSYS_DataSet& q) {
  QString s;
  for (const TPriznak& p : aPriznaky)
    if (q.FieldByName(QLatin1String(p.sStlpec)).AsString() == QLatin1String("A"))
      s += p.cPismeno;
  return s;
}

} // namespace

QString GetPovinnaAnalytika(int nUcet) {
  try {
    auto q = CreateQuery();
    q->SQL = QStringList{QStringLiteral("SELECT p_utvar, p_okruh, p_pracovnik, p_stroj, p_partner, p_parznak, p_skpmat "
                                        "FROM ksz.uctovny_rozvrh WHERE cislo_subjektu = :ucet")};
    q->SetParam(QStringLiteral("ucet"), nUcet);
    q->Open();
    return q->IsEmpty() ? QString() : Pismena(*q);
  } catch (...) {
    const QString sChyba = ExceptionText(std::current_exception());
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri zisťovaní povinnej dod. analytiky pre účet %1!")
                                    .arg(GetReferSubjektu(nUcet)),
                                sChyba));
    return QString();
  }
}

bool JePovinnyUtvar(const QString& sAnalytika) { return sAnalytika.contains(u'U'); }
bool JePovinnyOkruh(const QString& sAnalytika) { return sAnalytika.contains(u'O'); }
bool JePovinnyPracovnik(const QString& sAnalytika) { return sAnalytika.contains(u'P'); }
bool JePovinnyStroj(const QString& sAnalytika) { return sAnalytika.contains(u'S'); }
bool JePovinnyPartner(const QString& sAnalytika) { return sAnalytika.contains(u'T'); }
bool JePovinnyParZnak(const QString& sAnalytika) { return sAnalytika.contains(u'Z'); }
bool JePovinnaSkupinaMat(const QString& sAnalytika) { return sAnalytika.contains(u'K'); }
