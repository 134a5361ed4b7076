/*
 * Turns a report into flags and a message. The flags are set first, then the text goes into the
 * function log while one is collecting, or otherwise to the prompter. Thrown failures are first
 * made into text by the helpers here.
 */
#include "system/core/runtime/SYS_Error.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Prompter.h"

// Starts as null in each thread, so a thread needs its own collector set before anything reports
// through it.
thread_local TSYS_Error* SYS_Error = nullptr;

void TSYS_Error::Reset() {
  bIsError = false;
  bIsWarning = false;
}

bool TSYS_Error::SetInfo(const QString& sMsg) {
  Report(QStringLiteral("I"), sMsg);
  return true;
}

bool TSYS_Error::SetWarning(const QString& sMsg) {
  bIsWarning = true;
  bRunWarning = true;
  Report(QStringLiteral("W"), sMsg);
  return true;
}

bool TSYS_Error::SetFail(const QString& sMsg) {
  bIsError = true;
  bRunFailed = true;
  Report(QStringLiteral("E"), sMsg);
  return true;
}

void TSYS_Error::Report(const QString& sTyp, const QString& sMsg) {
  if (SYS_AuditLog && SYS_AuditLog->IsAudit()) {
    SYS_AuditLog->InsertMsg(sTyp, sMsg);
    return;
  }
  // Any type other than "E" or "W" is shown as information.
  const TMsgKind kind = sTyp == QLatin1String("E") ? TMsgKind::Fail
                        : sTyp == QLatin1String("W") ? TMsgKind::Warning
                                                     : TMsgKind::Info;
  SYS_Prompter().Message(kind, sMsg);
}

EKolmar::EKolmar(const QString& sMsg) : std::runtime_error(sMsg.toStdString()), sText(sMsg) {}

QString FailText(const QString& sContext, const QString& sCause) {
  return sContext + QStringLiteral("\r\rChybové hlásenie:\r") + sCause;
}

// Rethrowing is how the stored type is found, so p must not be null. EKolmar stands before its
// base std::exception; in the other order its own QString would never be returned.
QString ExceptionText(std::exception_ptr p) {
  try {
    std::rethrow_exception(p);
  } catch (const EKolmar& e) {
    return e.Text();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Neznáma chyba");
  }
}

bool TSYS_Error::SetFailOfEarlier(const QString& sMsg) {
  bRunFailed = true;
  Report(QStringLiteral("E"), sMsg);
  return true;
}
