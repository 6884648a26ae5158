// velor-demo-db: the demo ERP database the README describes, built without opening a window:
// in a missing or empty folder (SQLite), or in a PostgreSQL database without the ERP schema.
#include "HostDatabase.h"
#include "HostOptions.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        err << "usage: velor-demo-db FOLDER|postgresql://user@host:port/dbname" << Qt::endl;
        return 2;
    }
    HostOptions options;
    options.database = arguments.at(1);
    options.createDemo = true;
    const QString connectionName = QStringLiteral("velor_demo_db");
    try {
        QSqlDatabase db = HostDatabase::open(options, connectionName);
        db.close();
    } catch (const std::exception &e) {
        err << "velor-demo-db: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 3;
    }
    QSqlDatabase::removeDatabase(connectionName);
    QTextStream(stdout) << "velor-demo-db: demo database ready in " << options.database << Qt::endl;
    return 0;
}
