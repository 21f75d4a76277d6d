"""Characters and props, each drawn around its own origin."""
