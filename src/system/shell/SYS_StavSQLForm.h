#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;

// "Stav SQL": the database server of the workstation, its state, and its start and
// stop by the commands of kolmarx.ini ([System] ServerStav, ServerStart, ServerStop,
// each a program with its arguments; by default the local server's script
// local-server.sh status|start|stop), each started with an argument vector. Only a
// server on this computer is controlled; of another one the window tells whether it
// answers.
class TSYS_StavSQLForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_StavSQLForm(QWidget* parent = nullptr);
  // Fills the window for server sServer (host:port) and shows it modally; a state
  // that cannot be read reports the failure and shows nothing.
  void Enter(const QString& sServer);
  // Prepares the window as Enter does, without showing it; false after a reported failure.
  bool Priprav(const QString& sServer);

  void btnCheckClick();
  void btnRunClick();
  void btnStopClick();

  // The state command's answer: "ssRunning", "ssStopped", or empty when it gave none.
  QString Stav();
  // This computer's server: localhost, 127.0.0.1, ::1 or the host name, its letter case aside.
  static bool NaTomtoPocitaci(const QString& sHost);
  int nKrokMs = 500; // the wait of each of the 20 steps after a start or a stop

  QLabel *lblComputer = nullptr, *lblSQL = nullptr, *lblService = nullptr, *lblServiceState = nullptr;
  QPushButton *btnCheck = nullptr, *btnRun = nullptr, *btnStop = nullptr;
  QProgressBar* pbSQL = nullptr;

private:
  QStringList Prikaz(const QString& sKluc, const QString& sPredvoleny) const;
  void UkazStav();
  void Spusti(const QString& sKluc, const QString& sPredvoleny, const QString& sChyba);
};
