#pragma once

/// Makes the services that run on the device and provides them to the current run, which owns them. The host
/// has provided its own interfaces and a ServiceSwitches before.
void ProvideLocalServices();
