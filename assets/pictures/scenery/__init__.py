"""The full-screen pictures and the landscape parts they are built from."""
