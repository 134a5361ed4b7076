/*
 * Registers additional functions that report expressions can call by name, most of them thin
 * wrappers converting the report's values for the program's own routines. RegisterExtraFunctions
 * has to run before a report uses one of these names. GetKalDni and AlignText read their data from
 * the report dialog running at the time of the call, and Preklad takes its language from it. The
 * first two therefore fail outside their own dialog, while Preklad gives an empty text without a
 * language.
 */
#include "system/ui/report/SYS_ReportExtraFunctions.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportEngine.h"
#include "system/report/SYS_ReportFunctions.h"
#include "system/report/SYS_ReportValue.h"
#include "system/ui/report/SYS_MzdovyListDialog.h"
#include "system/ui/report/SYS_ObalkaDialog.h"
#include "system/ui/report/SYS_ReportDialog.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {
using TArgs = const QVariantList&;

// The largest whole number not above the value.
qint64 Floor(const QVariant& v) {
  // Integer division cuts toward zero, so a negative remainder takes one more off: -2.5 is cut to
  // -2 and becomes -3, while -2 has no remainder and stays -2.
  const qint64 nRaw = ReportCurrency(ReportValue(v)).Raw();
  return nRaw / Currency::nScale - (nRaw % Currency::nScale < 0 ? 1 : 0);
}

// A whole-number argument: a number with decimals is rounded, halves away from zero.
int Whole(const QVariant& v) {
  const QVariant n = ReportValue(v);
  // Whole numbers skip the currency conversion; anything else is rounded through it, so 2.5 gives
  // 3.
  if (n.typeId() == QMetaType::LongLong)
    return int(n.toLongLong());
  return int(ReportCurrency(n).RoundHalfUp(0).Raw() / Currency::nScale);
}

// The language of the running dialog's print; empty without a dialog that has one.
QString Jazyk() {
  if (!SYS_ReportForm || !SYS_ReportForm->frmParam)
    return QString();
  return SYS_ReportForm->frmParam->Jazyk().left(2);
}

// The running dialog as the kind a function needs (sDialog says which, in words: the
// framework names no module's class); another dialog, or none, fails
// the report as a script error.
template <class T> const T& Dialog(const char* sFunction, const char* sDialog) {
  // The cast of a null dialog is null too, so one test covers a missing form, a missing dialog and
  // a dialog of another kind.
  const T* p = SYS_ReportForm ? dynamic_cast<const T*>(SYS_ReportForm->frmParam) : nullptr;
  if (!p)
    throw EKolmar(QStringLiteral("funkcia \"%1\" sa dá použiť len so zostavou dialógu %2 !")
                      .arg(QString::fromLatin1(sFunction), QString::fromUtf8(sDialog)));
  return *p;
}

// Calendar days of the employment in the working year up to the payroll month (to
// the employment's end when it has ended).
qint64 KalDni(const TSYS_MzdovyListDialog& dialog) {
  const QString sRok = SYS_Global->sRok;
  const int nRok = sRok.toInt();
  // The payroll month is capped at 12, so the period does not run past the working year.
  const int nMesiac = std::min(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt(), 12);
  const TSYS_DataSet& q = dialog.QZml();
  // An employment begun before the working year counts from 1 January.
  const QDate dZac = std::max(q.FieldByName(QStringLiteral("ZAC_PPV")).AsDate(), QDate(nRok, 1, 1));
  const TSYS_Field& ukon = q.FieldByName(QStringLiteral("UKON_PPV"));
  const QDate dKon = ukon.IsNull() ? GetKoniecMesiaca(nMesiac, sRok) : std::min(ukon.AsDate(), QDate(nRok, 12, 31));
  // The 1 counts the first day as well: from 1 March to 30 June daysTo gives 121, and the result
  // is 122.
  return dZac.daysTo(dKon) + 1;
}

// Moves the address block of the envelope so that its widest line ends at the
// envelope's right margin.
void AlignAdresa(TSYS_Report& report, const TSYS_ObalkaDialog& dialog) {
  const TSYS_DataSet& a = dialog.Adresy();
  const auto Pole = [&a](const char* sName) { return a.FieldByName(sName).AsString(); };
  const QString sPsc = Pole("PSC");
  // Measured with the dialog's font on the report's own measuring device, so the widths fit the
  // units in which Left is set.
  const QFontMetricsF fm(dialog.Pismo(), &ReportMeasureDevice());
  double nSirka = 0;
  for (const QString& s : {Pole("NAZOV1"), Pole("NAZOV2"), Pole("ULICA"),
                           sPsc.left(3) + QLatin1Char(' ') + sPsc.mid(3, 2) + Pole("OBEC"), Pole("STAT")})
    nSirka = std::max(nSirka, fm.horizontalAdvance(s));
  double nLeft = 0;
  switch (dialog.Obalka()) {
  case TSYS_ObalkaDialog::TObalka::C6: nLeft = 485 - nSirka; break;
  case TSYS_ObalkaDialog::TObalka::C5: nLeft = 735 - nSirka; break;
  case TSYS_ObalkaDialog::TObalka::DL: nLeft = 705 - nSirka; break;
  case TSYS_ObalkaDialog::TObalka::Ziadna: break;
  }
  for (const char* sName : {"Meno1", "Meno2", "Ulica", "Obec", "Stat2"})
    report.Object(QString::fromLatin1(sName)).Left = nLeft;
  report.Object(QStringLiteral("Oslovenie")).Left = nLeft - 15;
}

// The count serves as both minimum and maximum, so each function takes a fixed number of
// arguments; the bodies below index a[0] to a[2] relying on it.
void Add(const char* sName, int nArgs, TSYS_ReportFunctions::TFunction f) {
  TSYS_ReportFunctions::Instance().Register(QString::fromLatin1(sName), nArgs, nArgs, std::move(f));
}
} // namespace

void RegisterExtraFunctions() {
  // The dialog is looked up when the report calls the function, not at registration, so
  // registering needs no dialog.
  Add("GetKalDni", 0, [](TSYS_Report&, TArgs) {
    return QVariant(KalDni(Dialog<TSYS_MzdovyListDialog>("GetKalDni", "mzdového listu")));
  });
  Add("Preklad", 1, [](TSYS_Report&, TArgs a) {
    const QString sJazyk = Jazyk();
    return QVariant(sJazyk.isEmpty() ? QString() : GetPreklad(ReportText(a[0]), sJazyk));
  });
  Add("MySlovom", 1,
      [](TSYS_Report&, TArgs a) { return QVariant(GetSumaSlovom(ReportCurrency(ReportValue(a[0])))); });
  Add("MyVarsym", 2, [](TSYS_Report&, TArgs a) {
    // Only the exact text "A" switches the second argument on; a lower-case "a" or an empty text
    // counts as off.
    return QVariant(GetVarSymboly(Whole(a[0]), ReportText(a[1]) == QLatin1String("A")));
  });
  Add("DruhNazov", 1, [](TSYS_Report&, TArgs a) { return QVariant(GetDruhNazov(Whole(a[0]))); });
  Add("DruhNazovV", 1, [](TSYS_Report&, TArgs a) { return QVariant(GetDruhNazovV(Whole(a[0]))); });
  Add("SlovCis", 1, [](TSYS_Report&, TArgs a) { return QVariant(GetCisloSlovom(Whole(a[0]))); });
  Add("GetSadzbaDPH", 2, [](TSYS_Report&, TArgs a) {
    return QVariant(QString::number(TSYS_Global::GetSadzbaDPH(ReportText(a[0]), a[1].toDate())));
  });
  Add("G_DualKurz", 2,
      [](TSYS_Report&, TArgs a) { return QVariant(GetDualKurz(a[0].toDate(), ReportText(a[1]))); });
  Add("G_DualSuma", 3, [](TSYS_Report&, TArgs a) {
    return QVariant(GetDualSuma(a[0].toDate(), ReportCurrency(ReportValue(a[1])), ReportText(a[2])));
  });
  Add("MonthConvert", 1, [](TSYS_Report&, TArgs a) {
    // Cuts the decimals off instead of rounding as Whole does: 3.9 stays month 3.
    return QVariant(GetNazovMesiaca(int(ReportCurrency(ReportValue(a[0])).Raw() / Currency::nScale)));
  });
  Add("AlignText", 0, [](TSYS_Report& report, TArgs) {
    // Works through its effect on the report's objects; the empty text returned leaves nothing to
    // print in the calling expression.
    AlignAdresa(report, Dialog<TSYS_ObalkaDialog>("AlignText", "obálok"));
    return QVariant(QString());
  });
  Add("Do710", 1, [](TSYS_Report&, TArgs a) {
    const QString s = ReportText(a[0]);
    // The empty test comes first because front() needs a character. Text starting with 5, 6, 8 or
    // 9 gives 710, and everything else, empty text included, gives 702.
    const bool b710 = !s.isEmpty() && QStringLiteral("5689").contains(s.front());
    return QVariant(QString::fromLatin1(b710 ? "710" : "702"));
  });
  Add("Floor", 1, [](TSYS_Report&, TArgs a) { return QVariant(Floor(a[0])); });
  Add("StrZero", 2, [](TSYS_Report&, TArgs a) {
    return QVariant(PadLeft(ReportText(a[0]), Whole(a[1]), QStringLiteral("0")));
  });
}
