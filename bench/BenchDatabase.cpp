#include "BenchDatabase.h"

#include <QCoreApplication>
#include <QFile>

namespace {
// host=, port=, login= and passwordfile= lines of the server's description.
TConnectInfo ReadServer() {
  const QString sDir = qEnvironmentVariable("KOLMARX_TEST_SERVER");
  QFile f(sDir + QStringLiteral("/server.env"));
  if (sDir.isEmpty() || !f.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("no test server: set KOLMARX_TEST_SERVER (bench/run.sh does)"));
  TConnectInfo i;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const qsizetype eq = line.indexOf('=');
    const QString key = QString::fromUtf8(line.left(eq)), value = QString::fromUtf8(line.mid(eq + 1));
    if (key == QLatin1String("host"))
      i.sHost = value;
    else if (key == QLatin1String("port"))
      i.nPort = value.toInt();
    else if (key == QLatin1String("login"))
      i.sUser = value;
    else if (key == QLatin1String("passwordfile")) {
      QFile p(value);
      if (p.open(QIODevice::ReadOnly))
        i.sPassword = QString::fromUtf8(p.readAll()).trimmed();
    }
  }
  return i;
}
} // namespace

TBenchDatabase::TBenchDatabase() : info(ReadServer()) {
  info.sDatabase = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
  AsAdmin(QStringLiteral("CREATE DATABASE %1").arg(info.sDatabase));
}

TBenchDatabase::~TBenchDatabase() {
  try {
    AsAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(info.sDatabase));
  } catch (const EKolmar&) {
    // the server goes away with the run anyway
  }
}

void TBenchDatabase::AsAdmin(const QString& sStatement) const {
  TConnectInfo admin = info;
  admin.sDatabase = QStringLiteral("postgres");
  TSYS_Connection c(QStringLiteral("bench_admin"));
  c.Connect(admin);
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
  c.ExecScript(sStatement);
}

void TBenchDatabase::Connect(TSYS_Connection& c) const {
  c.Connect(info);
  c.ExecScript(QStringLiteral("SET ROLE kolmar_admin"));
}
