#pragma once

class QWidget;

QWidget* MakeAlarmCentre();
