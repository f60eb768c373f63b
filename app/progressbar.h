#pragma once

#include <QWidget>

class QProgressBar;

// A progress bar whose Min, Max and Value are 4-byte floats, read and
// written as numbers; Qt's own bar holds integers and starts out empty at -1.
class ProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    void setRange(float minimum, float maximum);

    float value() const { return m_value; }
    // Values outside Min..Max are held at the nearest end.
    void setValue(float value);

signals:
    void valueChanged(float value);

private:
    void showValue();

    QProgressBar *const m_bar;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_value = 0.0f;
};
