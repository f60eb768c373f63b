#include "app/progressbar.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Steps of the drawn bar over the whole range: fine enough for any value
// the float can hold to show as a smooth fill.
constexpr int DrawnSteps = 10000;
} // namespace

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QProgressBar(this))
{
    m_bar->setRange(0, DrawnSteps);
    m_bar->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    showValue();
}

void ProgressBar::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

void ProgressBar::setValue(float value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    showValue();
    emit valueChanged(m_value);
}

void ProgressBar::showValue()
{
    const float span = m_maximum - m_minimum;
    const float share = span > 0.0f ? (m_value - m_minimum) / span : 0.0f;
    m_bar->setValue(static_cast<int>(share * DrawnSteps + 0.5f));
}
