// An exe that carries none of Pyrolune's resources, runs in the console
// subsystem and imports a DLL of our own: everything the resource check is
// there to reject.
extern "C" __declspec(dllimport) int resource_probe_value();

int main() { return resource_probe_value(); }
