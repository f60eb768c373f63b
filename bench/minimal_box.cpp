// The least a Qt Widgets program can do at start: show the welcome box. The
// start-up benchmark holds the game against it.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tamblewick Quiz 2002 - Ver1.00"),
                    QStringLiteral("Welcome to  Tamblewick Quiz 2002, created by Velmirand"), QMessageBox::Ok);
    box.exec();
    return 0;
}
